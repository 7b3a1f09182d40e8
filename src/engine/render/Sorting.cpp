/*
 * Keeps a process-wide table of named layers, in which a layer is an index and its rank can change
 * later. Naming a layer for the first time registers it, and Arrange only rewrites ranks, so
 * handles made earlier follow the new order.
 */
#include "engine/render/Sorting.h"

#include <algorithm>
#include <vector>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

struct Layers {
    struct Layer {
        std::string name;
        int rank;
    };
    std::vector<Layer> byId{{"Default", 0}};
    /// Each arrangement takes ranks below all before it; a layer that none names keeps its id as its rank.
    int rearmost = 0;
};

std::uint64_t lastSerial = 0;

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
    auto& layers = Lasting<Layers>().byId;
    id_ = std::ranges::find(layers, name, &Layers::Layer::name) - layers.begin();
    // When nothing is found, id_ equals the old size, which is the index the new entry gets.
    if (id_ == layers.size()) layers.push_back({std::string(name), static_cast<int>(id_)});
}

void SortingLayer::Arrange(std::initializer_list<std::string_view> names) {
    Layers& layers = Lasting<Layers>();
    // Three names first get -3, -2, -1, beneath "Default" at 0; two more in a later call get -5,
    // -4.
    layers.rearmost -= static_cast<int>(names.size());
    int rank = layers.rearmost;
    for (const SortingLayer layer : names) layers.byId[layer.id_].rank = rank++;
}

std::string SortingLayer::name() const {
    return Lasting<Layers>().byId[id_].name;
}

int SortingLayer::rank() const {
    return Lasting<Layers>().byId[id_].rank;
}

void Sorted::OnEnable() {
    serial_ = ++lastSerial;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

/// A named stratum of the world's picture: `renderer.sortingLayer = "fruit"`.
class SortingLayer {
public:
    /// Puts the layers in order, from back to front. Those not named lie above them, in the order of their first use.
    /// Until then "Default" is the rearmost.
    static void Arrange(std::initializer_list<std::string_view> names);

    SortingLayer() = default;
    SortingLayer(std::string_view name);
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}

    std::string name() const;
    /// Higher is nearer.
    int rank() const;
    bool operator==(const SortingLayer&) const = default;

private:
    std::size_t id_ = 0;
};

/// What has a place in the order of drawing: by layer, then by order, then far before near, then as they were enabled.
class Sorted : public Component {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    /// Rises with every one that is enabled.
    std::uint64_t serial() const { return serial_; }

protected:
    void OnEnable() override;

private:
    std::uint64_t serial_ = 0;
};

/// Sorts the renderers on and below its object as one, so that nothing comes between a ball and its number.
/// Their own layers and orders count only among themselves. Groups do not nest: the nearest one holds.
class SortingGroup : public Behaviour<SortingGroup, Sorted> {};

}  // namespace engine

/*
 * Hands out and retires the slots that ids name. An id is reserved first, bound to its entity
 * later, and finds nothing in between. During a clone, a map from originals to copies redirects
 * ids.
 */
#include "engine/core/Ref.h"

#include <unordered_map>
#include <vector>

#include <boost/core/demangle.hpp>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

struct FreeSlots : std::vector<std::uint32_t> {};
/// From an original's index to its own id and that of its copy.
struct Copies : std::unordered_map<std::uint32_t, std::pair<EntityId, EntityId>> {};

}  // namespace

void EntityTable::ThrowDead(const std::type_info& type) {
    throw DeadRefError("use of a missing or destroyed " + boost::core::demangle(type.name()));
}

EntityTable::CloneScope::~CloneScope() {
    cloning_ = false;
    Lasting<Copies>().clear();
}

EntityId EntityTable::Reserve() {
    if (auto& free = Lasting<FreeSlots>(); !free.empty()) {
        const std::uint32_t index = free.back();
        free.pop_back();
        return {index, slots_[index].generation};
    }
    auto& slots = Lasting<std::vector<Slot>>();
    if (slots.empty()) slots.push_back(emptySlot_);
    slots.push_back({nullptr, 1});
    // Growing the vector may move its storage, so the pointer that `Find` reads is set anew.
    slots_ = slots.data();
    return {static_cast<std::uint32_t>(slots.size() - 1), 1};
}

void EntityTable::ReserveCopy(EntityId original) {
    Lasting<Copies>()[original.index] = {original, Reserve()};
}

EntityId EntityTable::CopyOf(EntityId original) {
    const auto& copies = Lasting<Copies>();
    const auto found = copies.find(original.index);
    // The whole id is compared, since an old id may share the index of a cloned entity but not its
    // generation.
    return found != copies.end() && found->second.first == original ? found->second.second : original;
}

void EntityTable::Bind(Entity& entity, EntityId id) {
    entity.id_ = id;
    slots_[id.index].entity = &entity;
}

void EntityTable::Release(const Entity& entity) {
    // An entity already released, or never bound, must not put its index on the free list.
    if (!Find(entity.id_)) return;
    // The raised generation disowns old ids: after {7, 1} is released, slot 7 is next handed out
    // as {7, 2}.
    slots_[entity.id_.index] = {nullptr, entity.id_.generation + 1};
    Lasting<FreeSlots>().push_back(entity.id_.index);
}

}  // namespace engine

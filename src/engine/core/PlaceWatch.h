#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Lasting.h"
#include "engine/core/Ref.h"

namespace engine {

/// Counts the moves of chosen objects, so that one test tells whether any of many has a new `placeVersion`.
class PlaceWatch {
public:
    static void Add(const Entity& object) {
        auto& watched = Lasting<PlaceWatch>().watched_;
        if (watched.size() <= object.id().index) watched.resize(object.id().index + 1);
        watched[object.id().index] = object.id();
    }
    /// An object tells of the first move since its place was last read.
    static void NoteMove(const Entity& object) {
        const auto& watched = Lasting<PlaceWatch>().watched_;
        if (object.id().index < watched.size() && watched[object.id().index] == object.id()) ++moves_;
    }
    static std::uint64_t moves() { return moves_; }

private:
    /// By their index.
    std::vector<EntityId> watched_;
    static inline std::uint64_t moves_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

/// Counts the moves of chosen objects, so that one test tells whether any of many has a new `placeVersion`.
class PlaceWatch {
public:
    /// For as long as the object lives; a clone is not watched.
    static void Add(Object& object) { object.watched_ = true; }
    /// An object tells of the first move since its place was last read. The mark is kept on the object, which that
    /// move has just touched, since a table beside it would cost a visit to memory far away for each object moved.
    static void NoteMove(const Object& object) {
        if (object.watched_) ++moves_;
    }
    static std::uint64_t moves() { return moves_; }

private:
    static inline std::uint64_t moves_ = 0;
};

}  // namespace engine

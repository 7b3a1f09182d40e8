#pragma once

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace engine {
class ClipPlayer;
}

namespace rewards {

/// Moves the two prizes of the level-complete window. Its own object carries a `ClipPlayer` too.
class UIGameWinAmn : public Behaviour<UIGameWinAmn> {
public:
    // The banknotes and the red bag. The object of each also carries a `UIButtonItem`.
    Ref<ClipPlayer> amnWx;
    Ref<ClipPlayer> amnRB;

    /// Plays its own clip, and holds the prizes at their first frame until `AmnItem`.
    void Open();
    void AmnItem();
    void TweenItem();
    void Close() { object().SetActive(false); }
};

}  // namespace rewards

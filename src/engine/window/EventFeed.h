#pragma once

#include <optional>
#include <vector>

#include <SDL_events.h>

#include "engine/core/Math.h"

namespace engine {

/// Turns SDL's events into what `Input` and `Application` are told.
class EventFeed {
public:
    void Take(const SDL_Event& event, Vector2 windowSize);
    bool minimised() const { return minimised_; }

private:
    void TakeWindowEvent(const SDL_WindowEvent& event);
    void TakeFinger(const SDL_TouchFingerEvent& event, Vector2 windowSize);
    void SetMinimised(bool minimised);

    bool minimised_ = false;
    /// SDL's ids of the fingers that are down, each at the game's id for it.
    std::vector<std::optional<SDL_FingerID>> fingers_;
};

}  // namespace engine

#pragma once

#include <functional>

namespace engine {

/// The one way from another thread into the game.
class MainQueue {
public:
    /// Any thread may post. Actions run on the game's thread in the order posted, when the next frame begins.
    static void Post(std::function<void()> action);
    static void Drain();
};

}  // namespace engine

#pragma once

#include <utility>

#include "engine/core/Signal.h"

namespace engine::test {

/// Listens to a signal that outlasts the test for as long as it lives, so that its action may capture the test's frame
/// or fixture.
template <class... Args>
class Listening {
public:
    template <class Action>
    Listening(Signal<Args...>& signal, Action action) : signal_(signal), id_(signal.Listen(std::move(action))) {}
    ~Listening() { signal_.Remove(id_); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    Signal<Args...>& signal_;
    int id_;
};

}  // namespace engine::test

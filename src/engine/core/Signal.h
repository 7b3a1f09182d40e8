#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A list of actions that run, oldest first, when something happens. An action may take the signal's arguments or none.
///
/// `Bind` is for scenes: the action goes along when its component is cloned, and the `Ref`s that it captures then point
/// into the clone. `Listen` is for running code: the action stays behind, and ends with its owner, so it may capture
/// the owner's `this`.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal& other) { *this = other; }
    Signal& operator=(const Signal& other) {
        listeners_ = other.listeners_;
        lastId_ = other.lastId_;
        if (EntityTable::cloning()) std::erase_if(listeners_, [](const Listener& each) { return !each.bound; });
        return *this;
    }

    template <class Action>
    void Bind(Action action) {
        Add(std::nullopt, true, std::move(action));
    }
    /// `target` is a component or a `Ref` to one.
    template <class Target, class T, class Method>
    void Bind(Target&& target, Method T::* method) {
        Add(Ref<Entity>(target), true, CallOn(Ref(target), method));
    }

    /// Each returns an id for `Remove`.
    template <class Action>
    int Listen(Action action) {
        return Add(std::nullopt, false, std::move(action));
    }
    template <class Action>
    int Listen(Ref<Entity> owner, Action action) {
        if constexpr (std::is_member_function_pointer_v<Action>) {
            return Add(owner, false, CallOnEntity(owner, action));
        } else {
            return Add(owner, false, std::move(action));
        }
    }

    void Remove(int id) {
        std::erase_if(listeners_, [id](const Listener& each) { return each.id == id; });
    }
    /// Removes what `owner` added with `Listen`.
    void RemoveListenersOf(const Ref<Entity>& owner) {
        std::erase_if(listeners_, [&](const Listener& each) { return !each.bound && each.owner == owner; });
    }
    /// Removes all that was added with `Listen`.
    void RemoveListeners() {
        std::erase_if(listeners_, [](const Listener& each) { return !each.bound; });
    }
    bool empty() const { return listeners_.empty(); }

    /// Runs the actions that are there at this moment. An error in one reaches the caller.
    void operator()(Args... args) const {  // NOLINT(performance-unnecessary-value-param): an action may free them
        RunEach([](const auto& action) { action(); }, args...);
    }
    /// The same, with each action handed to `run` as a callable without arguments: `Errors::Guard` keeps an error in
    /// one action from the others.
    template <class Run>
    void RunEach(Run&& run, Args... args) const {  // NOLINT(performance-unnecessary-value-param): as above
        for (const Listener& each : std::vector(listeners_)) {
            if (!each.orphaned()) run([&] { each.action(args...); });
        }
    }

private:
    struct Listener {
        bool orphaned() const { return owner.has_value() && !*owner; }

        std::optional<Ref<Entity>> owner;
        bool bound;
        int id;
        std::function<void(Args...)> action;
    };

    template <class T, class Method>
    static auto CallOn(Ref<T> target, Method method) {
        return [target, method](Args... args) {
            if constexpr (std::is_invocable_v<Method, T&, Args...>) {
                std::invoke(method, *target, args...);
            } else {
                std::invoke(method, *target);
            }
        };
    }
    template <class T, class Method>
    static auto CallOnEntity(const Ref<Entity>& target, Method T::* method) {
        return CallOn(target.As<T>(), method);
    }

    template <class Action>
    int Add(std::optional<Ref<Entity>> owner, bool bound, Action action) {
        std::erase_if(listeners_, [](const Listener& each) { return each.orphaned(); });
        if constexpr (std::is_invocable_v<Action&, Args...>) {
            listeners_.push_back({std::move(owner), bound, ++lastId_, std::move(action)});
        } else {
            listeners_.push_back(
                {std::move(owner), bound, ++lastId_, [action = std::move(action)](Args...) mutable { action(); }});
        }
        return lastId_;
    }

    std::vector<Listener> listeners_;
    int lastId_ = 0;
};

}  // namespace engine

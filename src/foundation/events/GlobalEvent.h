#pragma once

#include <array>

#include "foundation/events/EventTarget.h"

namespace foundation {

/// The program's bus of named events, over one shared `EventTarget`.
///
///     void OnEnable() override { GlobalEvent::AddListener(name, this, &Hud::OnBoxChanged); }
///     void OnDisable() override { GlobalEvent::RemoveListener(name, this, &Hud::OnBoxChanged); }
///     GlobalEvent::Dispatcher(name, true);
class GlobalEvent {
public:
    template <class... Parameters>
    using GlobalDelegate = TypedDelegate<Parameters...>;

    static EventTarget& Target();
    static void SetTarget(EventTarget target) { Target() = std::move(target); }

    static void AddListener(std::string_view eventType, const Delegate& callback) { Listen(eventType, callback); }
    static void RemoveListener(std::string_view eventType, const Delegate& callback) { Remove(eventType, callback); }
    template <class T, class Method>
    static void AddListener(std::string_view eventType, T* target, Method method) {
        Listen(eventType, {target, method});
    }
    template <class T, class Method>
    static void RemoveListener(std::string_view eventType, T* target, Method method) {
        Remove(eventType, {target, method});
    }

    /// Each argument must have the very type of the handlers' parameter; any text travels as a `std::string`.
    template <class... Args>
    static void Dispatcher(std::string_view eventType, const Args&... args) {
        const std::array<std::any, sizeof...(Args)> arguments{Carried<Args>(args)...};
        Target().Dispatcher(eventType, arguments);
    }

    static void Listen(std::string_view eventType, const Delegate& handler) { Target().Listen(eventType, handler); }
    static void Remove(std::string_view eventType, const Delegate& handler) { Target().Remove(eventType, handler); }
    template <class T>
    static void RemoveTarget(T* obj) {
        Target().RemoveTarget(obj);
    }
    static void RemoveAll() { Target().RemoveAll(); }
    static void Dispose() { Target().Dispose(); }

private:
    static inline EventTarget* _target = nullptr;

    template <class T>
    using Carried = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string, T>;
};

}  // namespace foundation

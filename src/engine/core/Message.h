#pragma once

#include <any>
#include <string_view>
#include <type_traits>

namespace engine {

/// A call by name, with at most one argument. A component says which it answers:
///
///     bool OnMessage(const Message& message) override {
///         return message.Deliver("OnBtnClick", this, &UIGameMain::OnBtnClick);
///     }
struct Message {
    std::string_view name;
    std::any argument;

    /// Calls `method` and returns true if this is the message `expected`. The method may leave the argument out; if it
    /// takes it, the types must be the very same (`Ref<Object>`, `Ref<Button>`, `int`, `std::string`).
    template <class T, class Result, class... Parameter>
    bool Deliver(std::string_view expected, std::type_identity_t<T>* receiver,
                 Result (T::*method)(Parameter...)) const {
        if (name != expected) return false;
        if (!(std::any_cast<std::decay_t<Parameter>>(&argument) && ...)) return false;
        (receiver->*method)(*std::any_cast<std::decay_t<Parameter>>(&argument)...);
        return true;
    }
};

/// Whether it is an error that nobody answers a message.
enum class Receiver { Required, Optional };

}  // namespace engine

#pragma once

#include <memory>

#include "engine/core/Lasting.h"
#include "platform/Floor.h"

namespace platform {

/// The base of an interface `T` to something that lies outside or above its users, and of which there is one.
/// Until the app installs an implementation, a plain `T` serves, whose operations do nothing.
template <class T>
class Port {
public:
    virtual ~Port() = default;

    static T& Current() { return *Lasting<Slot>().current; }

    /// Replaces the one in use with a new `Implementation`.
    template <class Implementation, class... Arguments>
    static Implementation& Install(Arguments&&... arguments) {
        Lasting<Slot>().current = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
        return static_cast<Implementation&>(Current());
    }
    /// Destroys the one that was installed.
    static void Uninstall() { Install<T>(); }

private:
    struct Slot {
        std::unique_ptr<T> current = std::make_unique<T>();
    };
};

}  // namespace platform

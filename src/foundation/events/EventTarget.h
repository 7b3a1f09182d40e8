#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/Delegate.h"

namespace foundation {

/// A table of handlers by event name. All handlers of a name have the signature of its first.
/// A handler whose component has been destroyed counts as removed.
class EventTarget {
public:
    /// A handler that is there already is ignored; one of another signature is refused with an error in the log.
    void Listen(std::string_view eventType, const Delegate& callback);
    /// Throws `std::invalid_argument` for a handler of another signature.
    void Remove(std::string_view eventType, const Delegate& callback);
    /// Calls the handlers that the name has at this moment, oldest first. Arguments that do not fit throw
    /// `std::invalid_argument`; that, or a handler's error, ends the dispatch and reaches the caller.
    void Dispatcher(std::string_view eventType, Delegate::Arguments args);

    /// Drops every handler that is bound to `obj`, and leaves the others.
    template <class Target>
    void RemoveTarget(Target* obj) {
        RemoveHandlersOf(Delegate::IdOf(obj));
    }
    void RemoveAll() { ListenerDictionary.clear(); }
    void Dispose() { RemoveAll(); }

private:
    using Handlers = std::vector<Delegate>;

    /// Null, and the name is forgotten, when it has no live handler.
    Handlers* LiveHandlers(std::string_view eventType);
    void RemoveHandlersOf(const Delegate::TargetId& target);

    std::map<std::string, Handlers, std::less<>> ListenerDictionary;
};

}  // namespace foundation

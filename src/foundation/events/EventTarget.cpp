/*
 * Keeps lists of handlers by event name and calls them in the order they subscribed. Subscribing,
 * unsubscribing and dispatching start with `LiveHandlers`, which first drops the handlers of
 * destroyed components and then hands out a list or null. Dropping a target's handlers skips that
 * step and may leave an empty list behind, which the next look-up of its name clears away.
 */
#include "foundation/events/EventTarget.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace foundation {

EventTarget::Handlers* EventTarget::LiveHandlers(std::string_view eventType) {
    const auto entry = ListenerDictionary.find(eventType);
    if (entry == ListenerDictionary.end()) return nullptr;
    std::erase_if(entry->second, std::mem_fn(&Delegate::orphaned));
    // An empty list is not handed out, so callers may read the signature from `front()` once they
    // have checked for null.
    if (!entry->second.empty()) return &entry->second;
    ListenerDictionary.erase(entry);
    return nullptr;
}

void EventTarget::Listen(std::string_view eventType, const Delegate& callback) {
    Handlers* handlers = LiveHandlers(eventType);
    if (!handlers) {
        ListenerDictionary.emplace(eventType, Handlers{callback});
    } else if (callback.signature() != handlers->front().signature()) {
        Log::Error("Linsten: {} Error,You Must linsten Same Signed Function", eventType);
    } else if (std::ranges::find(*handlers, callback) == handlers->end()) {
        handlers->push_back(callback);
    }
}

void EventTarget::Remove(std::string_view eventType, const Delegate& callback) {
    Handlers* handlers = LiveHandlers(eventType);
    if (!handlers) return;
    if (callback.signature() != handlers->front().signature()) {
        throw std::invalid_argument(fmt::format("the handlers of {} have another signature", eventType));
    }
    std::erase(*handlers, callback);
}

void EventTarget::Dispatcher(std::string_view eventType, Delegate::Arguments args) {
    const Handlers* handlers = LiveHandlers(eventType);
    if (!handlers) return;
    // A copy, since a handler may subscribe, unsubscribe, or destroy the component of a later one.
    for (const Delegate& handler : Handlers(*handlers)) {
        // Asked again just before the call: an earlier handler of this pass may have destroyed the
        // component, and the copy still holds its delegate.
        if (!handler.orphaned()) handler(args);
    }
}

void EventTarget::RemoveHandlersOf(const Delegate::TargetId& target) {
    for (auto& [name, handlers] : ListenerDictionary) {
        std::erase_if(handlers, [&](const Delegate& handler) { return handler.target() == target; });
    }
}

}  // namespace foundation

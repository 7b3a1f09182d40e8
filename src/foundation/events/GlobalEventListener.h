#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "foundation/events/GlobalEvent.h"

namespace foundation {

/// Runs the actions that a scene has bound whenever one named event is raised, for as long as it is enabled.
class GlobalEventListener : public Behaviour<GlobalEventListener> {
public:
    std::string EVENT_NAME = "DefaultEvent";
    Signal<> events;

    void OnMessageReceive() { events(); }

private:
    void OnEnable() override { GlobalEvent::AddListener(EVENT_NAME, this, &GlobalEventListener::OnMessageReceive); }
    void OnDisable() override { GlobalEvent::RemoveListener(EVENT_NAME, this, &GlobalEventListener::OnMessageReceive); }
};

}  // namespace foundation

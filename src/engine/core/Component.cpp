/*
 * Carries out a component's switches, destruction and timed work, and leaves the callbacks to
 * `Lifecycle`. Routines and delayed calls are kept in `life_`, and finished ones are swept out
 * when another is added.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Lifecycle::Settle(*this);
}

void Component::Destroy() {
    Lifecycle::Doom(*this);
}

void Component::DestroyNow() {
    if (life_->dying) return;
    Lifecycle::End(*this);
    object_->Remove(*this);
}

Task<> Component::StartRoutine(Task<> routine) {
    routine.OwnedBy(this);
    // Deactivation stops routines only as it happens, so one handed over afterwards has to be
    // stopped here.
    if (!object_->activeInTree()) routine.Stop();
    std::erase_if(life_->routines, [](const Task<>& each) { return !each.running(); });
    life_->routines.push_back(routine);
    return routine;
}

void Component::StopAllRoutines() {
    // The member is emptied first, so the loop stays valid if stopping one routine starts another.
    for (const Task<>& routine : std::exchange(life_->routines, {})) routine.Stop();
}

Task<> Component::After(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

void Component::CallAfter(float seconds, std::string name) {
    std::erase_if(life_->calls, [](const DelayedCall& each) { return !each.task.running(); });
    // The action holds its own copy of `name`, because the original moves into the list below.
    Task<> task = After(seconds, [this, name] {
        if (!OnMessage({name, {}})) throw std::logic_error(fmt::format("{} does not answer {}", object_->name, name));
    });
    life_->calls.push_back({std::move(name), std::move(task)});
}

void Component::CancelCalls(std::string_view name) {
    for (const DelayedCall& call : life_->calls) {
        if (name.empty() || call.name == name) call.task.Stop();
    }
}

}  // namespace engine

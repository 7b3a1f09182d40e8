/*
 * Takes components through waking, enabling, starting, frames and destruction. Their state is in
 * `life_`, and the pending work is in process-wide lists. `Settle` enters a component that goes
 * live in the start and frame lists, which the Run functions then work through. A component gets
 * no frame callback until `RunStarts` has started it. `DestroyDoomed` ends what was marked, and
 * `FreeBuried` frees the memory afterwards.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

struct Lists {
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> frame;
    std::vector<Ref<Component>> lateFrame;
    std::vector<Ref<Entity>> doomed;
    std::vector<std::unique_ptr<Entity>> buried;
};

template <class Action>
void ForEachActiveComponent(Action action) {
    // References are gathered first, since an action may change the tree; components that die on
    // the way are skipped.
    std::vector<Ref<Component>> components;
    for (Object* root : Object::roots()) {
        root->ForEachBelow<Component>(Among::Active, [&](Component& each) { components.emplace_back(each); });
    }
    for (const auto& component : components) {
        if (component) Errors::Guard([&] { action(*component); });
    }
}

}  // namespace

void Lifecycle::Wake(Component& component) {
    auto& life = *component.life_;
    if (life.awake || life.dying || !component.object().activeInTree()) return;
    // Set before the callback, so a change of activity made inside it cannot wake the component
    // twice.
    life.awake = true;
    Errors::Guard([&] { component.Wake(); });
}

void Lifecycle::Settle(Component& component) {
    auto& life = *component.life_;
    const bool live = life.awake && !life.dying && component.enabled_ && component.object().activeInTree();
    if (live == life.live) return;
    // Stored before the callbacks run: if `OnEnable` disables its own component, the nested call
    // sees it live and answers with `OnDisable`.
    life.live = live;
    if (!live) {
        Errors::Guard([&] { component.OnDisable(); });
        return;
    }

    auto& lists = Lasting<Lists>();
    const auto subscribe = [&](Component::Subscription& subscription, std::vector<Ref<Component>>& list) {
        // `listed` outlasts a disable, so switching off and on between two passes does not enter
        // the component twice.
        if (subscription.wanted && !std::exchange(subscription.listed, true)) list.emplace_back(component);
    };
    if (!life.started) lists.unstarted.emplace_back(component);
    subscribe(life.frame, lists.frame);
    subscribe(life.lateFrame, lists.lateFrame);
    Errors::Guard([&] { component.OnEnable(); });
}

void Lifecycle::End(Component& component) {
    auto& life = *component.life_;
    // `dying` makes `Settle` find the component no longer live, so `OnDisable` comes before
    // `OnDestroy`.
    if (std::exchange(life.dying, true)) return;
    Settle(component);
    if (life.awake) Errors::Guard([&] { component.OnDestroy(); });
    component.StopAllRoutines();
}

void Lifecycle::RunStarts() {
    auto& unstarted = Lasting<Lists>().unstarted;
    // A start may enable more components, which start in the same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // A component disabled before its turn is not marked as started, so enabling it again
        // queues it anew.
        if (component && component->live() && !std::exchange(component->life_->started, true)) {
            Errors::Guard([&] { component->Start(); });
        }
    }
    unstarted.clear();
}

template <auto Subscription, auto Callback, class List>
void Lifecycle::RunSubscribed(List& list) {
    // Components that subscribe during the pass land behind `count` and wait for the next one.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        if (!component) continue;
        auto& life = *component->life_;
        if (life.live && life.started) Errors::Guard([&] { (component->*Callback)(); });
        auto& subscription = life.*Subscription;
        // The default callback clears `wanted`, so a component without an override leaves the list
        // after one call. One that is disabled leaves too, and `Settle` lists it again.
        subscription.listed = subscription.wanted && life.live;
        if (subscription.listed) list[kept++] = list[i];
    }
    // Only the gap between the kept entries and the newcomers goes: with `count` 3, `kept` 2 and
    // one newcomer at index 3, just index 2 is erased.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

void Lifecycle::RunFrame() {
    RunSubscribed<&Component::Life::frame, &Component::OnFrame>(Lasting<Lists>().frame);
}

void Lifecycle::RunLateFrame() {
    RunSubscribed<&Component::Life::lateFrame, &Component::OnLateFrame>(Lasting<Lists>().lateFrame);
}

void Lifecycle::AnnouncePause(bool paused) {
    ForEachActiveComponent([paused](Component& component) { component.OnPause(paused); });
}

void Lifecycle::AnnounceQuit() {
    ForEachActiveComponent([](Component& component) { component.OnQuit(); });
}

void Lifecycle::Doom(Ref<Entity> entity) {
    Lasting<Lists>().doomed.push_back(std::move(entity));
}

void Lifecycle::DestroyDoomed() {
    auto& doomed = Lasting<Lists>().doomed;
    // One destruction may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (const auto object = doomed[i].As<Object>()) {
            object->DestroyNow();
        } else if (const auto component = doomed[i].As<Component>()) {
            component->DestroyNow();
        }
    }
    doomed.clear();
}

void Lifecycle::Bury(std::unique_ptr<Entity> entity) {
    Lasting<Lists>().buried.push_back(std::move(entity));
}

void Lifecycle::FreeBuried() {
    // The list is emptied before the old entries are destroyed, so a destructor that buries
    // something adds to a fresh list.
    std::exchange(Lasting<Lists>().buried, {});
}

}  // namespace engine

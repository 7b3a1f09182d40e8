#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {

class Component;

/// Runs the components' callbacks in their order. Only the engine calls it.
class Lifecycle {
public:
    static void Wake(Component& component);
    /// Enables or disables the component, if its switches and its object now ask for that.
    static void Settle(Component& component);
    /// Disables the component for good, and tells it that it is destroyed.
    static void End(Component& component);

    static void RunStarts();
    static void RunFrame();
    static void RunLateFrame();
    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

    /// Marks an object or a component for `DestroyDoomed`.
    static void Doom(Ref<Entity> entity);
    static void DestroyDoomed();
    /// Keeps a destroyed entity's memory until `FreeBuried`, since its code may still be on the stack.
    static void Bury(std::unique_ptr<Entity> entity);
    static void FreeBuried();

private:
    template <auto Subscription, auto Callback, class List>
    static void RunSubscribed(List& list);
};

}  // namespace engine

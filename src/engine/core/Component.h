#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

class Object;

/// One aspect of an object. Derive through `Behaviour`, which makes it cloneable.
///
/// A component wakes when its object is first active in the tree: at once if it is added to an active object, so a
/// scene builds under an inactive root. When a tree becomes active, all of it wakes before any of it is enabled.
/// An error in a callback is reported, and the frame goes on.
class Component : public Entity {
public:
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool live() const { return life_->live; }

    /// Removes the component when the frame ends.
    void Destroy();
    void DestroyNow();

    /// Lets `routine` end when the object is deactivated: `StartRoutine(FadeOut())`.
    Task<> StartRoutine(Task<> routine);
    void StopAllRoutines();

    /// Runs `action` after `seconds`, active or not, unless the component is destroyed first.
    Task<> After(float seconds, std::function<void()> action);
    /// The same with a message to this component, which must answer it in `OnMessage`.
    void CallAfter(float seconds, std::string name);
    /// Drops the pending `CallAfter`s of this name; all of them, if it is empty.
    void CancelCalls(std::string_view name = {});

protected:
    Component() = default;
    Component(const Component&) = default;

    virtual void Wake() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the first `OnFrame`.
    virtual void Start() {}
    /// The defaults take the component off the frame's lists, so an override must not call them.
    virtual void OnFrame() { life_->frame.wanted = false; }
    virtual void OnLateFrame() { life_->lateFrame.wanted = false; }
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// True if the message was for this component. See `Message::Deliver`.
    virtual bool OnMessage(const Message& /*message*/) { return false; }

    // These three come whether or not the component has woken, and must not change the tree.
    /// The component has been put on its object by `Object::Add`; a clone is not told.
    virtual void OnAdded() {}
    virtual void OnParentChanged(bool /*keptWorldPlace*/) {}
    /// A child was added, removed, moved among its siblings, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class Object;
    friend class Lifecycle;

    struct Subscription {
        bool wanted = true;
        bool listed = false;
    };
    struct DelayedCall {
        std::string name;
        Task<> task;
    };
    struct Life {
        bool awake = false;
        bool live = false;
        bool started = false;
        bool dying = false;
        Subscription frame;
        Subscription lateFrame;
        std::vector<Task<>> routines;
        std::vector<DelayedCall> calls;
    };

    virtual std::unique_ptr<Component> Copy() const = 0;

    Object* object_ = nullptr;
    bool enabled_ = true;
    Transient<Life> life_;
};

/// The base of a component type `T`, on top of another component type if need be:
/// `class Image : public Behaviour<Image, Graphic>`. A clone copies every field of `T` but the `Transient` ones.
template <class T, class Base = Component>
class Behaviour : public Base {
public:
    using Base::Base;

    Ref<T> self() { return static_cast<T&>(*this); }

private:
    std::unique_ptr<Component> Copy() const override {
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            return std::make_unique<T>(static_cast<const T&>(*this));
        }
    }
};

}  // namespace engine

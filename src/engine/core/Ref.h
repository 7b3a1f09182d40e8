#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

struct EntityId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    auto operator<=>(const EntityId&) const = default;
};

/// What a `Ref` can point at: an object or a component.
class Entity {
public:
    virtual ~Entity() = default;
    Entity& operator=(const Entity&) = delete;

    EntityId id() const { return id_; }

protected:
    Entity() = default;
    Entity(const Entity& /*original*/) {}

private:
    friend class EntityTable;
    EntityId id_;
};

/// Raised by the use of a `Ref` that is empty or whose target has been destroyed.
class DeadRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The slots behind every `Ref`. Only the object tree changes them.
class EntityTable {
public:
    static Entity* Find(EntityId id) {
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.entity : nullptr;
    }
    /// While a clone is being made, the copy of what `id` names, if it has one; otherwise `id`.
    static EntityId Follow(EntityId id) { return cloning_ ? CopyOf(id) : id; }
    static bool cloning() { return cloning_; }
    [[noreturn]] static void ThrowDead(const std::type_info& type);

private:
    friend class Object;

    struct Slot {
        Entity* entity;
        std::uint32_t generation;
    };

    /// While one lives, each `Ref` that is copied follows its target into the clone.
    struct CloneScope {
        CloneScope() { cloning_ = true; }
        ~CloneScope();
    };

    static EntityId Reserve();
    static void ReserveCopy(EntityId original);
    static EntityId CopyOf(EntityId original);
    static void Bind(Entity& entity, EntityId id);
    static void Release(const Entity& entity);

    // Slot 0 stays empty: it is what an empty Ref points at, even before the first object is made.
    static inline Slot emptySlot_{};
    static inline Slot* slots_ = &emptySlot_;
    static inline bool cloning_ = false;
};

/// A handle to an object or a component that cannot dangle: once its target is destroyed it tests false, and using it
/// throws `DeadRefError`. `T` may be incomplete where the `Ref` is declared, and may be an interface of a component.
/// A `Ref` that is copied as part of a clone points at the matching copy if its target is cloned too.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, const Entity*> && std::convertible_to<U*, T*>
    Ref(U& target) : id_(target.id()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : id_(target ? target->id() : EntityId{}) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : id_(other.id()) {}

    Ref(const Ref& other) : id_(EntityTable::Follow(other.id_)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref& other) {
        id_ = EntityTable::Follow(other.id_);
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;

    /// The target, or null. The pointer stays usable until the frame ends: never keep it.
    T* Get() const {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(EntityTable::Find(id_));
        } else {
            return dynamic_cast<T*>(EntityTable::Find(id_));
        }
    }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) EntityTable::ThrowDead(typeid(T));
        return target;
    }
    explicit operator bool() const { return EntityTable::Find(id_) != nullptr; }

    /// The same target as a `U`; empty if it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        if (dynamic_cast<U*>(EntityTable::Find(id_))) cast.id_ = id_;
        return cast;
    }

    EntityId id() const { return id_; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;
    EntityId id_;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>) -> Ref<T>;

/// A field that a clone does not take over, such as a running tween or a library's handle: a copy starts as `T{}`.
template <class T>
struct Transient {
    Transient() = default;
    Transient(const Transient& /*original*/) {}
    Transient& operator=(const Transient&) = delete;
    Transient& operator=(T newValue) {
        value = static_cast<T&&>(newValue);
        return *this;
    }

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

    T value{};
};

}  // namespace engine

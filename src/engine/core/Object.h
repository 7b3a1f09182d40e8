#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Whether a search also looks at objects that are hidden.
enum class Among { Active, All };
/// What stays the same when an object gets a new parent.
enum class Keep { WorldPlace, LocalPlace };

/// A node of the scene: a name, a place in space relative to its parent, components and children.
class Object final : public Entity {
public:
    /// An active object without a parent. It goes with the scene, unless it is told to `KeepAcrossScenes`.
    static Object& Create(std::string name);
    /// An object that never wakes and outlives scenes, to be cloned. Its clones are active.
    static Object& CreateTemplate(std::string name);
    Object& AddChild(std::string childName);

    /// A copy of this object and all below it, with the same name and local place, as the last child of `parent`.
    /// `prepare` may change the copy before it wakes.
    Object& Clone(Ref<Object> parent = {}, const std::function<void(Object&)>& prepare = {}) const;

    /// Destroys it and all below it when the frame ends. Until then it goes on as before.
    void Destroy();
    Task<> DestroyAfter(float seconds);
    void DestroyNow();
    /// `Destroy` has been called on this very object.
    bool doomed() const { return doomed_; }
    /// Makes it a root that no change of scene destroys.
    void KeepAcrossScenes();
    bool keptAcrossScenes() const { return keptAcrossScenes_; }

    std::string name;
    std::string tag;
    /// 0 to 31.
    int layer = 0;

    /// Its own switch.
    bool active() const { return active_; }
    /// Its own switch and those of all its parents are on.
    bool activeInTree() const { return activeInTree_; }
    void SetActive(bool active);

    // The tree.

    Ref<Object> parent() const { return parent_; }
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPlace);
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws `std::out_of_range` if there is no such child.
    Object& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// For a loop that leaves the tree as it is.
    std::span<Object* const> children() const { return children_; }
    /// For a loop that may change it.
    std::vector<Ref<Object>> CopyChildren() const { return {children_.begin(), children_.end()}; }
    int siblingIndex() const;
    /// The index is clamped. Later siblings are drawn above earlier ones.
    void SetSiblingIndex(int index);
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }
    /// True for `ancestor` itself too.
    bool IsBelow(const Object& ancestor) const;
    /// Follows a path of direct children's names, such as "panel/title"; hidden ones count.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of this name at any depth below, in tree order.
    Ref<Object> FindBelow(std::string_view wanted, Among among = Among::All) const;
    /// The first active object of this name anywhere.
    static Ref<Object> Find(std::string_view wanted);

    static std::span<Object* const> roots();
    static int count();
    /// Changes whenever an object or a component anywhere is added, removed, moved in the tree, shown or hidden.
    static std::uint64_t treeVersion();

    // Components. `T` may also be a base class or an interface.

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (dynamic_cast<T*>(component.get())) return Ref<Component>(*component).As<T>();
        }
        return {};
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        for (const auto& component : components_) {
            if (auto match = Ref<Component>(*component).As<T>()) found.push_back(std::move(match));
        }
        return found;
    }
    /// The nearest one on this object or above it.
    template <class T>
    Ref<T> GetAbove() const {
        Ref<T> found = Get<T>();
        return found || !parent_ ? found : parent_->GetAbove<T>();
    }
    /// The first one on this object or below it, in tree order. `Among::Active` skips hidden children.
    template <class T>
    Ref<T> GetBelow(Among among = Among::Active) const {
        if (Ref<T> found = Get<T>()) return found;
        for (const Object* each : children_) {
            if (among == Among::Active && !each->active_) continue;
            if (Ref<T> found = each->GetBelow<T>(among)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllBelow(Among among = Among::Active) const {
        std::vector<Ref<T>> found;
        ForEachBelow<Component>(among, [&](Component& component) {
            if (auto match = Ref<Component>(component).As<T>()) found.push_back(std::move(match));
        });
        return found;
    }
    /// Calls `visit(T&)` for each one on this object and below it, without allocating. It must not change the tree.
    template <class T, class Visit>
    void ForEachBelow(Among among, Visit&& visit) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
        }
        for (const Object* each : children_) {
            if (among == Among::All || each->active_) each->ForEachBelow<T>(among, visit);
        }
    }
    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// Offers a message to every component of this object, if it is active.
    void Send(std::string_view message, std::any argument = {}, Receiver receiver = Receiver::Required);
    /// The same to this object and to each of its parents.
    void SendUp(std::string_view message, std::any argument = {}, Receiver receiver = Receiver::Required);

    // Its place relative to its parent.

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localEulerAngles() const { return ToEuler(localRotation_); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    // Its place in the world. Below a screen canvas, the world's units are the virtual screen's pixels.

    Vector3 position() const { return toWorld().origin; }
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return ToEuler(rotation()); }
    /// The product of its own scale and its parents'.
    Vector3 worldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    const Affine& toWorld() const {
        if (worldStale_) RefreshWorld();
        return toWorld_;
    }
    const Affine& fromWorld() const;
    /// Differs from its last reading if the object, or a parent, may have moved, turned or changed size since.
    std::uint32_t placeVersion() const {
        toWorld();
        return placeVersion_;
    }

private:
    friend class Component;
    friend class PlaceWatch;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    static Object& Make(std::string name, Object* parent, EntityId id);
    Object& CopyUnder(Object* parent) const;
    void ReserveCopies() const;
    Component& Adopt(std::unique_ptr<Component> component, EntityId id);
    Component& Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    void Release();

    std::vector<Object*>& siblings() const;
    void Link(Object* parent);
    void Unlink();
    void TellParent() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    bool Offer(const Message& message) const;

    void MarkMoved();
    void RefreshWorld() const;

    Vector3 localPosition_{0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1};
    mutable Affine toWorld_;
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true;
    /// Its moves are counted by `PlaceWatch`.
    bool watched_ = false;
    mutable std::uint32_t placeVersion_ = 0;

    bool active_ = true;
    bool activeInTree_ = false;
    bool doomed_ = false;
    bool dying_ = false;
    bool keptAcrossScenes_ = false;
    Object* parent_ = nullptr;
    /// An object owns itself until it is destroyed; its parent only lists it.
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable Affine fromWorld_;
};

}  // namespace engine

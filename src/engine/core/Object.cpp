/*
 * Keeps the tree of objects and carries each change in it to the components. An object holds its
 * children and owns its components, while the roots, the count and the version belong to the
 * process. A change of place or activity alters links or flags first; then `RefreshActivity`
 * gathers the components it reaches, wakes them and settles them. Destruction disables and ends
 * the whole subtree before unlinking it, and `Release` hands the memory to `Lifecycle::Bury`.
 */
#include "engine/core/Object.h"

#include <deque>

#include "engine/core/Lasting.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Tree {
    std::vector<Object*> roots;
    Ref<Object> templates;
    int count = 0;
    // Rises when links, activity or the set of components change, so a reader can compare it to
    // tell whether the tree has changed.
    std::uint64_t version = 0;
};

/// The components that one change of activity reaches, a list for each change under way: waking or settling one may
/// change the activity of another object before the outer change has been told to all. The lists are kept, so that
/// showing and hiding what has been shown and hidden before allocates nothing.
class ActivityLists {
public:
    // Leases nest like the calls that hold them: each takes the list at the current depth and
    // returns it empty, with its capacity, when it goes.
    class Lease {
    public:
        explicit Lease(ActivityLists& owner) : owner_(owner) {
            // A deque keeps the outer lists where they are when an inner one is added.
            if (owner_.lists_.size() == owner_.depth_) owner_.lists_.emplace_back();
            list = &owner_.lists_[owner_.depth_++];
        }
        ~Lease() {
            list->clear();
            --owner_.depth_;
        }
        // A copy would lower the depth a second time.
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        std::vector<Ref<Component>>* list;

    private:
        ActivityLists& owner_;
    };

private:
    std::deque<std::vector<Ref<Component>>> lists_;
    std::size_t depth_ = 0;
};

void ReportUnanswered(std::string_view message, const Object& object) {
    Errors::Report(
        std::make_exception_ptr(std::logic_error(fmt::format("{} does not answer {}", object.name, message))));
}

}  // namespace

Object& Object::Create(std::string name) {
    Object& object = Make(std::move(name), nullptr, EntityTable::Reserve());
    object.RefreshActivity();
    return object;
}

Object& Object::CreateTemplate(std::string name) {
    Ref<Object>& templates = Lasting<Tree>().templates;
    // Made on first use, and made anew if the earlier one has been destroyed.
    if (!templates) {
        templates = Create("[Templates]");
        // Switched off before anything is put below it, so templates do not wake there.
        templates->SetActive(false);
        templates->KeepAcrossScenes();
    }
    return templates->AddChild(std::move(name));
}

Object& Object::AddChild(std::string childName) {
    Object& object = Make(std::move(childName), Ref(this).operator->(), EntityTable::Reserve());
    object.RefreshActivity();
    object.TellParent();
    return object;
}

Object& Object::Make(std::string name, Object* parent, EntityId id) {
    auto* object = new Object(std::move(name));
    EntityTable::Bind(*object, id);
    object->Link(parent);
    ++Lasting<Tree>().count;
    return *object;
}

Object& Object::Clone(Ref<Object> parent, const std::function<void(Object&)>& prepare) const {
    Object& copy = [this]() -> Object& {
        const EntityTable::CloneScope scope;
        // All ids of the copy are reserved before any part is built, so a component copied early
        // can already be matched with one copied later.
        ReserveCopies();
        return CopyUnder(nullptr);
    }();
    // The copy stays asleep until it stands in its place.
    const bool active = std::exchange(copy.active_, false);
    // With its switch off, the refresh inside `SetParent` wakes nothing, which leaves `prepare`
    // free to set the copy up before its first `Wake`.
    copy.SetParent(std::move(parent), Keep::LocalPlace);
    copy.active_ = active;
    if (prepare) prepare(copy);
    copy.RefreshActivity();
    // The parent was told in `SetParent` while the copy was still switched off, so it is told
    // again in the final state.
    copy.TellParent();
    return copy;
}

void Object::ReserveCopies() const {
    EntityTable::ReserveCopy(id());
    for (const auto& component : components_) EntityTable::ReserveCopy(component->id());
    for (const Object* each : children_) each->ReserveCopies();
}

// Builds the copy depth first without calling back into it; `Clone` settles its activity once the
// tree is complete. The marks for destruction and for keeping across scenes are not carried over.
Object& Object::CopyUnder(Object* parent) const {
    Object& copy = Make(name, parent, EntityTable::CopyOf(id()));
    copy.tag = tag;
    copy.layer = layer;
    copy.active_ = active_;
    copy.localPosition_ = localPosition_;
    copy.localRotation_ = localRotation_;
    copy.localScale_ = localScale_;
    for (const auto& component : components_) copy.Adopt(component->Copy(), EntityTable::CopyOf(component->id()));
    for (const Object* each : children_) each->CopyUnder(&copy);
    return copy;
}

void Object::Destroy() {
    if (!std::exchange(doomed_, true)) Lifecycle::Doom(this);
}

Task<> Object::DestroyAfter(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    Destroy();
}

void Object::DestroyNow() {
    // `SpreadActivity` counts a dying object as inactive, so the flag must be set before the
    // refresh. It also ends a nested call at once.
    if (std::exchange(dying_, true)) return;
    // All of the tree is disabled before any of it is told of its end, and every Ref into it holds until both are done.
    RefreshActivity();
    for (const auto& component : GetAllBelow<Component>(Among::All)) {
        if (component) Lifecycle::End(*component);
    }
    if (!Ref(this)) return;  // one of those callbacks destroyed a parent
    // Both calls need `parent_`, which `Release` clears.
    Unlink();
    TellParent();
    Release();
}

void Object::Release() {
    // Descendants get the flag here, so a late `DestroyNow`, `SetParent` or `SetSiblingIndex` on
    // one of them returns at once.
    dying_ = true;
    activeInTree_ = false;
    parent_ = nullptr;
    for (Object* each : std::exchange(children_, {})) each->Release();
    // Only the entries in the table end here. The components stay in `components_` and are freed
    // with the object.
    for (const auto& component : components_) EntityTable::Release(*component);
    EntityTable::Release(*this);
    --Lasting<Tree>().count;
    Lifecycle::Bury(std::unique_ptr<Entity>(this));
}

void Object::KeepAcrossScenes() {
    // An object left below a parent would be destroyed along with it.
    SetParent(nullptr);
    keptAcrossScenes_ = true;
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    // Told even when a hidden ancestor keeps `activeInTree_` as it was and the refresh finds
    // nothing to do.
    TellParent();
    RefreshActivity();
}

void Object::RefreshActivity() {
    const ActivityLists::Lease lease(Lasting<ActivityLists>());
    std::vector<Ref<Component>>& affected = *lease.list;
    SpreadActivity(affected);
    // Callbacks may destroy components still to come, so each reference is tested in both passes.
    for (const auto& component : affected) {
        if (component) Lifecycle::Wake(*component);
    }
    for (const auto& component : affected) {
        if (component) Lifecycle::Settle(*component);
    }
}

void Object::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool activeInTree = active_ && !dying_ && (!parent_ || parent_->activeInTree_);
    // If the result is the same here, it is the same below: showing a parent does not reach into a
    // child that is itself switched off. The parent's flag must be up to date first, hence the
    // walk from the top down.
    if (activeInTree == activeInTree_) return;
    activeInTree_ = activeInTree;
    ++Lasting<Tree>().version;
    for (const auto& component : components_) {
        // Done here and not in `Settle`, which sees no change in a disabled component, though that
        // may have routines too.
        if (!activeInTree) component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (Object* each : children_) each->SpreadActivity(affected);
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object* const newParent = parent.Get();
    if (newParent == parent_ || dying_) return;
    // `IsBelow` counts the object itself. A loop in the tree would make the recursive walks
    // endless.
    if (newParent && newParent->IsBelow(*this)) throw std::logic_error(name + " cannot be put below itself");

    // The world place depends on the parent, so it is read before the links change.
    const Vector3 oldPosition = position();
    const Quaternion oldRotation = rotation();
    const Vector3 oldScale = worldScale();
    Unlink();
    TellParent();
    Link(newParent);
    MarkMoved();
    if (keep == Keep::WorldPlace) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        const Vector3 above = newParent ? newParent->worldScale() : Vector3(1);
        // An old world scale of 6 under a parent of scale 2 becomes 3. On an axis where the
        // parent's scale is 0, the local scale is kept, which avoids the division by zero.
        SetLocalScale(glm::mix(oldScale / above, localScale_, glm::equal(above, Vector3(0))));
    }
    for (const auto& component : components_) component->OnParentChanged(keep == Keep::WorldPlace);
    TellParent();
    RefreshActivity();
}

// Roots count as one another's siblings, so linking and ordering need no case of their own for
// them.
std::vector<Object*>& Object::siblings() const {
    return parent_ ? parent_->children_ : Lasting<Tree>().roots;
}

void Object::Link(Object* parent) {
    parent_ = parent;
    siblings().push_back(this);
}

void Object::Unlink() {
    std::erase(siblings(), this);
}

void Object::TellParent() const {
    ++Lasting<Tree>().version;
    if (!parent_) return;
    // The loop runs over the parent's own list, so a callback that added or removed components
    // there would upset it.
    for (const auto& component : parent_->components_) component->OnChildrenChanged();
}

int Object::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying_) return;
    auto& list = siblings();
    Unlink();
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C, and 9
    // is clamped to 2, the end.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
    TellParent();
}

bool Object::IsBelow(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsBelow(ancestor));
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    // Without a slash, `substr` takes the whole path. The first child of that name is followed,
    // and later ones of the same name are not tried.
    const auto found = std::ranges::find(children_, path.substr(0, slash), &Object::name);
    if (found == children_.end()) return {};
    return slash == std::string_view::npos ? Ref(*found) : (*found)->FindChild(path.substr(slash + 1));
}

Ref<Object> Object::FindBelow(std::string_view wanted, Among among) const {
    for (Object* each : children_) {
        // An inactive child hides everything below it. The starting object's own switch is not
        // tested, so `Find` checks each root itself.
        if (among == Among::Active && !each->active_) continue;
        if (each->name == wanted) return each;
        // The search goes depth first: a match below this child wins over a later sibling.
        if (auto found = each->FindBelow(wanted, among)) return found;
    }
    return {};
}

Ref<Object> Object::Find(std::string_view wanted) {
    for (Object* root : roots()) {
        if (!root->active_) continue;
        if (root->name == wanted) return root;
        if (auto found = root->FindBelow(wanted, Among::Active)) return found;
    }
    return {};
}

std::span<Object* const> Object::roots() {
    return Lasting<Tree>().roots;
}

int Object::count() {
    return Lasting<Tree>().count;
}

std::uint64_t Object::treeVersion() {
    return Lasting<Tree>().version;
}

Component& Object::Adopt(std::unique_ptr<Component> component, EntityId id) {
    component->object_ = this;
    EntityTable::Bind(*component, id);
    return *components_.emplace_back(std::move(component));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    // A destroyed object's memory lasts until `FreeBuried`, but a reference to it is already
    // empty, so adding to it is refused.
    if (!Ref(this)) EntityTable::ThrowDead(typeid(Object));
    Component& added = Adopt(std::move(component), EntityTable::Reserve());
    ++Lasting<Tree>().version;
    // Comes before `Wake`. On an inactive object the two calls after it do nothing, and a later
    // `RefreshActivity` makes up for them.
    added.OnAdded();
    Lifecycle::Wake(added);
    Lifecycle::Settle(added);
    return added;
}

void Object::Remove(Component& component) {
    EntityTable::Release(component);
    const auto found = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Buried and not freed, since `Component::DestroyNow` is still running on it. The component
    // must be one of this object's.
    Lifecycle::Bury(std::move(*found));
    components_.erase(found);
    ++Lasting<Tree>().version;
}

bool Object::Offer(const Message& message) const {
    bool answered = false;
    for (const auto& component : GetAll<Component>()) {
        // There is no early exit: an answer does not keep the message from the other components.
        // One that an earlier answer destroyed is skipped.
        if (component) answered |= component->OnMessage(message);
    }
    return answered;
}

void Object::Send(std::string_view message, std::any argument, Receiver receiver) {
    // An inactive object ignores the message, and this is not reported even when an answer is
    // required.
    if (!activeInTree_) return;
    if (!Offer({message, std::move(argument)}) && receiver == Receiver::Required) ReportUnanswered(message, *this);
}

void Object::SendUp(std::string_view message, std::any argument, Receiver receiver) {
    if (!activeInTree_) return;
    const Message sent{message, std::move(argument)};
    bool answered = false;
    // Every ancestor is offered the message, also after an answer. If an answer destroys `each`,
    // `Release` has cleared its `parent_` and the walk ends there.
    for (const Object* each = this; each; each = each->parent_) answered |= each->Offer(sent);
    if (!answered && receiver == Receiver::Required) ReportUnanswered(message, *this);
}

}  // namespace engine

/*
 * Parks idle objects and hands them out again, falling back on a clone of the model when the stack
 * has no usable one.
 */
#include "foundation/pools/IdleStack.h"

namespace foundation {

void IdleStack::Shelve(Object& object, const Ref<Object>& holder) {
    object.SetActive(false);
    if (holder.Get() != &object) object.SetParent(holder);
    if (std::ranges::find(objects_, Ref(object)) == objects_.end()) objects_.emplace_back(object);
}

Object& IdleStack::TakeOut(const Object& model, const Ref<Object>& holder) {
    Ref<Object> idle;
    // The pop also runs after a hit, so the copy that goes out leaves the stack with it.
    for (; !idle && !objects_.empty(); objects_.pop_back()) {
        if (objects_.back() && !objects_.back()->doomed()) idle = objects_.back();
    }
    Object& copy = idle ? *idle : model.Clone(holder);
    copy.SetActive(true);
    copy.SetParent(holder);
    copy.SetLocalScale(model.localScale());
    copy.SetRotation(model.rotation());
    copy.SetPosition(model.position());
    return copy;
}

}  // namespace foundation

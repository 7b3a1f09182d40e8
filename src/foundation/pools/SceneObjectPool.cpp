/*
 * Lends out clones of a template through an `IdleStack` and tells an object's recycle hook of each
 * move. Objects in use are not recorded: `PutAll` finds them among the parent's children, so one
 * that was moved elsewhere has to be put back by hand.
 */
#include "foundation/pools/SceneObjectPool.h"

#include "engine/core/Log.h"

namespace foundation {

SceneObjectPool::SceneObjectPool(Ref<Object> cloneObject, Ref<Object> parent, int cacheCount, int maxPoolCount)
    : cacheCount(cacheCount), maxPoolCount(maxPoolCount), cloneObject(cloneObject), parent(parent) {
    if (!cloneObject && parent && parent->childCount() > 0) {
        this->cloneObject = parent->child(0);
        this->cloneObject->SetActive(false);
    }
    // Each clone goes through `Put`, so its hook hears `OnRecyclePut` before the object was ever
    // taken out.
    for (int i = 0; this->cloneObject && i < cacheCount; ++i) Put(this->cloneObject->Clone(parent));
}

Ref<Object> SceneObjectPool::Get() {
    if (!cloneObject) {
        Log::Warning("CloneObject Is Null!");
        return {};
    }
    Object& copy = stack.TakeOut(*cloneObject, parent);
    if (const auto hook = copy.Get<IPoolRecycle>()) hook->OnRecycleGet();
    return copy;
}

void SceneObjectPool::Put(Ref<Object> obj) {
    if (!obj) return;
    // The hook runs first, while the object is not yet hidden or moved by the pool.
    if (const auto hook = obj->Get<IPoolRecycle>()) hook->OnRecyclePut();
    stack.Shelve(*obj, parent);
    if (parent) cacheCount = parent->childCount();
}

void SceneObjectPool::PutAll() {
    if (!parent) return;
    for (const auto& child : parent->CopyChildren()) {
        if (child && child->active()) Put(child);
    }
}

void SceneObjectPool::Clear(bool destroyAll) {
    for (const auto& idle : stack) {
        if (destroyAll && idle) idle->Destroy();
    }
    stack.clear();
}

}  // namespace foundation

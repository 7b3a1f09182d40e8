#pragma once

#include "foundation/pools/IPoolRecycle.h"
#include "foundation/pools/IdleStack.h"

namespace foundation {

/// Clones of one template that live under one parent, idle or not. It tells an object's `IPoolRecycle`.
class SceneObjectPool {
public:
    /// Makes `cacheCount` idle clones. Without a template the parent's first child serves, and is hidden.
    SceneObjectPool(Ref<Object> cloneObject, Ref<Object> parent, int cacheCount = 3, int maxPoolCount = -1);

    IdleStack stack;
    /// The parent's child count at the last `Put`.
    int cacheCount;
    /// For the owner to heed; the pool itself grows without bound.
    int maxPoolCount;

    /// Active and placed like the template; empty, with a warning, if there is no template.
    Ref<Object> Get();
    void Put(Ref<Object> obj);
    /// Takes back every active child of the parent.
    void PutAll();
    /// Forgets the idle objects, and with `destroyAll` destroys them. Those in use are left alone.
    void Clear(bool destroyAll);

private:
    Ref<Object> cloneObject;
    Ref<Object> parent;
};

}  // namespace foundation

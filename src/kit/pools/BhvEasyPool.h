#pragma once

#include "foundation/pools/IdleStack.h"
#include "kit/Floor.h"

namespace kit {

/// A pool of copies of one template, which are its object's children: inactive while idle, and active while in use.
class BhvEasyPool : public Behaviour<BhvEasyPool> {
public:
    /// For a component on a copy. The hook of the foundation's pools is another type, and is not called from here.
    class IPoolRecycle {
    public:
        virtual void OnRecycleGet() = 0;
        virtual void OnRecyclePut() = 0;

    protected:
        ~IPoolRecycle() = default;
    };

    /// The template. If it is unset at wake, the first child serves and is hidden.
    Ref<Object> cloneObject;
    /// The copies made at wake, unless the pool already has more children than that.
    int initCacheSize = 5;
    IdleStack stack;
    /// The child count at the last `Put`: the template and the copies in use count too.
    int cacheCount = 0;

    /// The nearest pool on an active object at or above `object`.
    static Ref<BhvEasyPool> Above(Ref<Object> object);

    /// Sets the pool up after its wake, and makes `count` copies.
    void Init(Ref<Object> model, int count);

    /// An active copy, placed like the template. Its `OnEnable`s run before it is placed.
    Ref<Object> Get();
    /// Nothing happens for a missing object, and a second `Put` of the same one does no harm.
    void Put(Ref<Object> obj);
    /// After `time` seconds, unless the pool is deactivated first.
    void Put(Ref<Object> obj, float time) { StartRoutine(PutDelay(std::move(obj), time)); }
    void PutAll();
    /// Destroys every child but the template, idle or not.
    void ClearAll();
    /// Gives `layout` exactly `maxCount` children, taking them from the pool or back into it.
    void FillChild(Ref<Object> layout, int maxCount);

private:
    void Wake() override;
    void OnDestroy() override { stack.clear(); }

    void FallBackToFirstChild();
    void MakeCopies();
    Task<> PutDelay(Ref<Object> obj, float time);
};

}  // namespace kit

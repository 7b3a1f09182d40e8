/*
 * Grows a named pool by cloning its own idle objects. `Get` tops up the stack before it pops, and
 * `Put` returns objects through `Add`. Both move the count of objects in use, which decides how
 * far a doubling pool grows.
 */
#include "foundation/pools/Pool.h"

#include "engine/core/Log.h"

namespace foundation {

Pool::Pool(std::string name, Ref<Object> poolTemplate, Ref<Object> rootPoolObj, int /*initialCount*/,
           PoolInflationType type)
    : inflationType(type) {
    if (!poolTemplate) return;
    poolName = std::move(name);
    rootObj = Object::Create(poolName + "Pool");
    rootObj->SetParent(std::move(rootPoolObj), Keep::LocalPlace);
    auto& first = poolTemplate->Clone(rootObj).GetOrAdd<PoolObject>();
    first.poolName = poolName;
    Add(first);
}

void Pool::Add(Ref<PoolObject> po) {
    Object& object = po->object();
    object.SetActive(false);
    object.name = poolName;
    po->isPooled = true;
    object.SetParent(rootObj, Keep::LocalPlace);
    availableObjStack.push_back(std::move(po));
}

void Pool::ForgetDestroyed() {
    std::erase_if(availableObjStack, [](const Ref<PoolObject>& idle) { return !idle; });
}

void Pool::Fill(int initialCount) {
    ForgetDestroyed();
    if (availableObjStack.empty()) return;
    for (int i = 0; i < initialCount; ++i) Add(availableObjStack.back()->object().Clone(rootObj).Get<PoolObject>());
}

Ref<Object> Pool::Get(bool autoActive) {
    const int idle = static_cast<int>(availableObjStack.size());
    // Topping up below two leaves one object to clone from after the pop. With `DOUBLE`, 1 idle
    // and 3 in use add 4, so 5 wait and one goes out. A count below 0 is taken as none.
    if (idle < 2) Fill(inflationType == PoolInflationType::DOUBLE ? idle + std::max(objectsInUse, 0) : 1);
    if (availableObjStack.empty()) return {};

    const Ref<PoolObject> po = availableObjStack.back();
    availableObjStack.pop_back();
    if (!po) return {};
    ++objectsInUse;
    po->isPooled = false;
    if (autoActive) po->object().SetActive(true);
    return po->object();
}

void Pool::Put(Ref<PoolObject> po) {
    if (po->poolName != poolName) {
        Log::Error("Trying to add object to incorrect pool {} {}", po->poolName, poolName);
        return;
    }
    --objectsInUse;
    // A second return of the same object must not stack it twice, or two callers would be given
    // it.
    if (!po->isPooled) Add(std::move(po));
}

}  // namespace foundation

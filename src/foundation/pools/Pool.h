#pragma once

#include "engine/core/Object.h"
#include "foundation/Floor.h"

namespace foundation {

/// Marks an object as belonging to a `Pool`.
class PoolObject : public Behaviour<PoolObject> {
public:
    std::string poolName;
    /// True while it waits idle.
    bool isPooled = false;
};

/// How a `Pool` grows when it runs low: by one object, or by as many as it has.
enum class PoolInflationType { INCREMENT, DOUBLE };

/// A named pool whose idle objects wait, inactive, under a holder object. It keeps no template: new objects are
/// clones of an idle one, so the last idle object is never handed out.
class Pool {
public:
    /// It starts with one idle object, whatever `initialCount` says; with none, for good, if there is no template.
    Pool(std::string name, Ref<Object> poolTemplate, Ref<Object> rootPoolObj, int initialCount, PoolInflationType type);

    /// Makes the object idle, without counting it as returned.
    void Add(Ref<PoolObject> po);
    void Fill(int initialCount);
    /// Empty if the pool has nothing to hand out or to clone.
    Ref<Object> Get(bool autoActive = true);
    /// Another pool's object is refused with an error in the log.
    void Put(Ref<PoolObject> po);

private:
    void ForgetDestroyed();

    std::vector<Ref<PoolObject>> availableObjStack;
    Ref<Object> rootObj;
    PoolInflationType inflationType;
    std::string poolName;
    /// Below 0 when objects were put back more than once.
    int objectsInUse = 0;
};

}  // namespace foundation

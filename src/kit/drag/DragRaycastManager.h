#pragma once

#include "engine/physics/Collider3D.h"
#include "kit/Floor.h"

namespace kit {

/// A hook that sees every hit of every dragger, before any receiver does.
class DragRaycastManager : public Behaviour<DragRaycastManager> {
public:
    /// Whoever wants the hook called puts it here: it does not publish itself.
    static inline Ref<DragRaycastManager> Instance;

    virtual void OnRaycastHit(const RayHit3D& /*hit*/) {}
};

}  // namespace kit

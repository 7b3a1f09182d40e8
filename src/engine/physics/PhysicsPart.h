#pragma once

#include "engine/core/Object.h"

namespace engine {

/// A body, a collider or a joint. It takes part in the physics while it is live, from the next step or ray cast on,
/// and its plain fields are read at that moment.
class PhysicsPart : public Component {
protected:
    void OnEnable() final;
    void OnDisable() final { Leave(); }

    /// False if something that it needs is not there; it is then asked again before each step.
    virtual bool Join() = 0;
    virtual void Leave() = 0;

private:
    friend class PhysicsWorld;
    Transient<bool> waiting_;
};

}  // namespace engine

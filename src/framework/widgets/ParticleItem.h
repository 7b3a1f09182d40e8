#pragma once

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace framework {

/// What becomes of an effect's object when its time is up.
enum class E_ParticleItem { None, Disable, Destroy };

/// A particle effect that stays hidden until it is played.
class ParticleItem : public Behaviour<ParticleItem> {
public:
    float lifeTime = 1;
    E_ParticleItem endType = E_ParticleItem::None;

    /// Starts the effect afresh at a world position. Every call applies `endType` after its own `lifeTime`.
    Task<> PlayOnce(Vector3 pos);

private:
    void Wake() override;
    virtual void PlayEffect();

    /// Set while `PlayOnce` shows the object, which may be what first wakes this component.
    bool showing_ = false;
};

/// The same for particles that are drawn in the UI.
class UIParticleItem : public Behaviour<UIParticleItem, ParticleItem> {
private:
    void PlayEffect() override;
};

}  // namespace framework

#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class UIParticle;
}

namespace game {

/// Lets a particle effect follow the finger, and linger a moment after it has lifted.
class UITouchPS : public Behaviour<UITouchPS> {
public:
    /// On another object, which is hidden between touches.
    Ref<UIParticle> uIParticle;

private:
    static constexpr float kLingerSeconds = 0.5f;

    void Start() override { PutAway(); }
    void OnFrame() override;

    void PutAway() const;

    bool _isClickDown = false;
    float _delayHide = kLingerSeconds;
};

}  // namespace game

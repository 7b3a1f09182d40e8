#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/Floor.h"

namespace game {

class FruitBall;

/// Lets the held ball follow the finger and drops it on release, while a game runs and the finger is not on the UI.
class InputCtrl : public Behaviour<InputCtrl> {
public:
    static inline Ref<InputCtrl> Instance;

    /// The vertical velocity with which a ball leaves the hand; negative is downwards.
    float BallDropSpeed = 0;

    void EnableTouch() { allowTouch = true; }
    void DisableTouch() { allowTouch = false; }
    bool IsTouchUIObject();
    /// False when the pointer is on the UI; the aim line and the glow are then put away.
    bool IsClick();
    /// Where the held ball belongs for the pointer's place: against a wall once the pointer is near the screen's edge.
    float GetRealPosX() const;
    /// One frame of aiming.
    void UpdateTargetFruit();
    /// The drop.
    void AddTargetFruit();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void FollowPointer(Object& ball) const;

    bool allowTouch = false;
    std::vector<Ref<Object>> _results;
};

}  // namespace game

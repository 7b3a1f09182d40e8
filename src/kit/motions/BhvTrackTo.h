#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Flies its object along its own heading, and bends that towards a target until it hits.
class BhvTrackTo : public Behaviour<BhvTrackTo> {
public:
    float speed = 30;
    float maxSpeed = 30;
    float accel = 1;
    /// Each frame it makes this share of the turn, divided by the distance: the nearer, the sharper.
    float radian = 1;
    std::function<void()> onHitTarget;
    /// Also called when the pursued object is hidden or destroyed.
    std::function<void()> onCancelTarget;
    /// The heading is the object's up axis instead of its forward axis.
    bool mode2d = false;

    bool IsTracking() const { return isTracking; }

    void Track(Ref<Object> obj, float newSpeed, float newRadian);
    void Track(Ref<Object> obj);
    /// A point is pursued until it is hit.
    void Track(Vector3 position);
    /// Also takes the speed to 0, and calls nobody.
    void Stop();
    void CancelTrack(bool invoke);

private:
    static constexpr float kHitDistance = 0.5f;

    void OnFrame() override;
    /// Returns the new heading.
    Vector3 Steer() const;

    Ref<Object> target;
    Vector3 targetPosition{0};
    bool isTracking = false;
    /// Tells a point from an object that is gone.
    bool tracksPoint_ = false;
};

}  // namespace kit

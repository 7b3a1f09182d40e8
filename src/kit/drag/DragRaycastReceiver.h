#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/physics/Collider3D.h"
#include "kit/Floor.h"

namespace kit {

/// For a component that hears when a dragged icon is over its object's collider.
class IDragRaycastReceiver {
public:
    /// What a dragger must list to reach it; empty lets every dragger through.
    virtual std::string GetReceiveTag() const = 0;
    virtual void OnHitRayCast(const RayHit3D& hit) = 0;

protected:
    ~IDragRaycastReceiver() = default;
};

/// Turns the hits of dragged icons into signals.
class DragRaycastReceiver : public Behaviour<DragRaycastReceiver>, public IDragRaycastReceiver {
public:
    std::string receiveTag;
    /// In every frame in which an icon hovers, and once more when it is dropped.
    Signal<> onRaycastHit;
    /// Once, when there has been no hit for `hitKeepDuration` seconds.
    Signal<> onRaycastExit;
    bool isRaycastHit = false;
    float hitKeepDuration = 0.1f;

    std::string GetReceiveTag() const override { return receiveTag; }
    void OnHitRayCast(const RayHit3D& hit) override;

private:
    void Wake() override { _hitKeepDuration = 0; }
    void OnFrame() override;

    float _hitKeepDuration = hitKeepDuration;
};

}  // namespace kit

#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider3D.h"
#include "engine/ui/PointerEvents.h"
#include "kit/Floor.h"

namespace kit {

/// Lets the player drag an icon off a UI element and over the world, whose receivers hear of it.
class UIDragRaycast : public Behaviour<UIDragRaycast>, public DragHandler {
public:
    /// It rests at its parent's origin. An empty child serves if it is unset at wake.
    Ref<Object> mIcon;
    /// From the finger to the icon, in screen pixels. The ray goes through the icon.
    Vector2 offset{0};
    bool isDragging = false;
    /// The tags of the receivers that it may reach, beside those that have none.
    std::vector<std::string> emitTags;

    void OnBeginDrag(const PointerEvent& /*event*/) override { isDragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Hands a hit to the receiver on its target, if the tags allow it.
    void OnRaycastHit(const RayHit3D& hit);
    void OnRaycastHitCancel() {}

private:
    void Wake() override;
    void OnFrame() override;
    void OnDisable() override;

    void CastThroughIcon();
    void FollowFinger(Vector2 finger);
    void ReturnIcon();

    RayHit3D _lastRaycastHit;
};

}  // namespace kit

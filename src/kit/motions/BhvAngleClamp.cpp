/*
 * Each late frame, clamps the chosen local angles in list order and writes them back together.
 */
#include "kit/motions/BhvAngleClamp.h"

namespace kit {

void BhvAngleClamp::OnLateFrame() {
    Vector3 angles = object().localEulerAngles();
    for (const ClampData& limits : clampData) {
        float& angle = limits.axis == ClampAxis::X ? angles.x : limits.axis == ClampAxis::Y ? angles.y : angles.z;
        // Without the wrap, 350 would clamp to 30 instead of staying at -10 within -30..30.
        angle = std::max(std::min(WrapAngle(angle), limits.clampEnd), limits.clampStart);
    }
    object().SetLocalEulerAngles(angles);
}

}  // namespace kit

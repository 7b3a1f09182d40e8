/*
 * Each hit restarts a countdown, and the exit signal fires when it runs out.
 */
#include "kit/drag/DragRaycastReceiver.h"

#include "engine/core/Clock.h"

namespace kit {

void DragRaycastReceiver::OnHitRayCast(const RayHit3D& /*hit*/) {
    // Sent first, so listeners to a first hit still read `isRaycastHit` as false.
    onRaycastHit();
    isRaycastHit = true;
    _hitKeepDuration = hitKeepDuration;
}

void DragRaycastReceiver::OnFrame() {
    if (!isRaycastHit) return;
    _hitKeepDuration -= Clock::delta();
    if (_hitKeepDuration > 0) return;
    isRaycastHit = false;
    onRaycastExit();
}

}  // namespace kit

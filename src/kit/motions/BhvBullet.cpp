/*
 * Each frame raises the speed, without a cap, and then moves the object by the new velocity in
 * world space.
 */
#include "kit/motions/BhvBullet.h"

#include "engine/core/Clock.h"
#include "engine/core/Orientation.h"

namespace kit {

void BhvBullet::OnFrame() {
    speed += acceleration * Clock::delta();
    const Vector3 velocity = ForwardOf(object()) * speed - kUpAxis * gravity;
    object().SetPosition(object().position() + velocity * Clock::delta());
}

}  // namespace kit

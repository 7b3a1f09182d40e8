/*
 * Converts between world space and the virtual screen's pixels, and keeps the live cameras in the
 * order they were enabled. The drawing view and the point conversions share magnification(), so
 * both place a point alike. Rays come from unprojecting one pixel at two depths.
 */
#include "engine/render/Camera.h"

#include "engine/core/Lasting.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"

namespace engine {
namespace {

/// A camera zoomed in all the way still has to show something.
constexpr float kLeastHalfHeight = 1e-4f;

std::vector<Camera*>& LiveCameras() {
    return Lasting<std::vector<Camera*>>();
}

}  // namespace

Ref<Camera> Camera::main() {
    return LiveCameras().empty() ? nullptr : LiveCameras().front();
}

void Camera::OnEnable() {
    LiveCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(LiveCameras(), this);
}

Affine Camera::frame() const {
    return Affine::Compose(object().position(), object().rotation(), Vector3(1));
}

float Camera::magnification() const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView / 2 * kDegreesToRadians);
    // A screen 1080 high with a half height of 5 gives 540 / 5 = 108.
    return Screen::size().y / 2 / std::max(halfHeight, kLeastHalfHeight);
}

View Camera::view() const {
    const Vector3 middle{Screen::size() / 2.0f, 1};
    // Corners are later divided by their z: orthographic fixes it at 1, while perspective puts the
    // depth there and scales the middle by it, so that dividing restores the middle.
    const Affine lens{.x = {magnification(), 0, 0},
                      .y = {0, magnification(), 0},
                      .z = orthographic ? Vector3(0) : middle,
                      .origin = orthographic ? middle : Vector3(0)};
    return {lens * toCamera()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 seen = toCamera().Point(world);
    const float distance = orthographic || seen.z == 0 ? 1 : seen.z;
    return {Screen::size() / 2.0f + Vector2(seen) * magnification() / distance, seen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 across = (Vector2(screen) - Screen::size() / 2.0f) / magnification();
    return frame().Point({across * (orthographic ? 1 : screen.z), screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // At depth 0, perspective takes every pixel to the camera's position; orthographic keeps them
    // apart.
    const Vector3 start = ScreenToWorldPoint({screen, 0});
    return {start, Normalized(ScreenToWorldPoint({screen, 1}) - start)};
}

}  // namespace engine

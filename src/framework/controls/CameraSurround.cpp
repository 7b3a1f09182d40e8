/*
 * Input only moves the targets, the angles and the scaler, and the late update eases the pivot and
 * the camera towards them. `SetCameraState` writes the same targets, so a reset glides too, and
 * goes on while input is disabled.
 */
#include "framework/controls/CameraSurround.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Overlay.h"

namespace framework {
namespace {

constexpr float kDegreesPerPixel = 0.2f;
constexpr float kMostDegreesPerFrame = 15;
constexpr float kScrollPerNotch = 0.1f;
constexpr float kZoomRate = 14;
constexpr float kLargestScaler = 2;
constexpr float kEaseRate = 8;

}  // namespace

void CameraSurround::SetCameraState(Vector3 angles, float scaler) {
    targetEulerAngles = angles;
    cameraScaler = scaler;
}

bool CameraSurround::IsClickUI() {
    return static_cast<bool>(Overlay::TopmostAt(Input::pointer().position));
}

void CameraSurround::Wake() {
    targetEulerAngles = object().eulerAngles();
    mCamera = object().GetBelow<Camera>();
    if (!mCamera) return;
    originCameraFov_ = mCamera->fieldOfView;
    originCameraSize_ = mCamera->orthographicSize;
}

void CameraSurround::OnFrame() {
    if (!enableInput || (isUIBlock && IsClickUI())) return;

    const Touch& pointer = Input::pointer();
    if (pointer.down && lastMousePosition_) Turn(pointer.position - *lastMousePosition_);
    // Forgotten on release, so that the next press starts a new drag instead of turning by the
    // distance between the two.
    lastMousePosition_ = pointer.down ? std::optional(pointer.position) : std::nullopt;

    if (enableScroll && Input::wheel() != 0) {
        const float zoom = Input::wheel() * kScrollPerNotch * kZoomRate * Clock::delta();
        cameraScaler = std::clamp(cameraScaler + zoom, 0.0f, kLargestScaler);
    }
    if (Input::middlePressed()) ResetCamera();
}

void CameraSurround::Turn(Vector2 pixels) {
    const Vector2 allowed = pixels * Vector2(enableDragH, enableDragV);
    // 50 pixels turn by 10 degrees; 100 would give 20 and are held to 15.
    const Vector2 turn = glm::clamp(allowed * kDegreesPerPixel, -kMostDegreesPerFrame, kMostDegreesPerFrame);
    targetEulerAngles.y = DeltaAngle(0, targetEulerAngles.y + turn.x);
    // The lower limit is applied last and wins if the two are crossed. A pitch set from outside
    // isn't limited until the next drag.
    targetEulerAngles.x = std::max(std::min(targetEulerAngles.x - turn.y, limitTop), limitBottom);
}

void CameraSurround::OnLateFrame() {
    // Capped at 1 so that a long frame lands on the target instead of overshooting; a frame of
    // 0.02 seconds covers 0.16 of the way.
    const float share = Clamp01(Clock::delta() * kEaseRate);
    Vector3 angles = object().eulerAngles();
    for (const int axis : {0, 1}) angles[axis] += DeltaAngle(angles[axis], targetEulerAngles[axis]) * share;
    object().SetEulerAngles(angles);

    if (!mCamera) return;
    mCamera->orthographicSize = Lerp(mCamera->orthographicSize, cameraScaler * originCameraSize_, share);
    mCamera->fieldOfView = Lerp(mCamera->fieldOfView, cameraScaler * originCameraFov_, share);
}

}  // namespace framework

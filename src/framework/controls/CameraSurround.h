#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace engine {
class Camera;
}

namespace framework {

/// Turns its object, a pivot with a camera below it, by dragging, and zooms that camera with the wheel.
/// The middle button resets both.
class CameraSurround : public Behaviour<CameraSurround> {
public:
    /// The pitch that a drag can reach, in degrees.
    float limitTop = 7.3f;
    float limitBottom = 0;
    /// Found on waking.
    Ref<Camera> mCamera;
    /// The pitch and yaw that the pivot eases towards.
    Vector3 targetEulerAngles;
    /// How much the camera is to show, from 0 to 2; 1 is what it showed on waking.
    float cameraScaler = 1;

    bool enableInput = true;
    /// Input over the UI is ignored.
    bool isUIBlock = false;
    bool enableScroll = true;
    bool enableDragV = true;
    bool enableDragH = true;
    /// Scenes may set these two, but the speeds are fixed.
    float dragSpeed = 1;
    float scrollSpeed = 1;

    void ResetCamera() { SetCameraState({0, 0, 0}, 1); }
    void SetCameraState(Vector3 angles, float scaler);
    static bool IsClickUI();

private:
    void Wake() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Turn(Vector2 pixels);

    /// Where the pointer was in the last frame of this drag.
    std::optional<Vector2> lastMousePosition_;
    float originCameraFov_ = 0;
    float originCameraSize_ = 0;
};

}  // namespace framework

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct View;

struct Ray {
    Vector3 origin;
    /// Of length 1.
    Vector3 direction{0, 0, 1};
};

/// Looks along its object's z axis, and fills the virtual screen. Its object's scale is ignored.
class Camera : public Behaviour<Camera> {
public:
    /// The one that draws: of the live cameras, the first to be enabled.
    static Ref<Camera> main();

    bool orthographic = true;
    /// Half the visible height, in world units.
    float orthographicSize = 5;
    /// From top to bottom, when it is not orthographic.
    float fieldOfView = 60;
    Color backgroundColor = kBlack;

    /// x and y are the virtual screen's pixels, z is the depth in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// It starts in the camera's plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    View view() const;
    /// From the world into the camera's own space.
    Affine toCamera() const { return frame().Inverse(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Affine frame() const;
    /// Pixels for a world unit; in perspective, at a depth of 1.
    float magnification() const;
};

}  // namespace engine

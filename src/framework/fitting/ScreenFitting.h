// Components that adapt a scene laid out for 9:16 to the screen it finds itself on. Each acts once.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/Floor.h"

namespace framework {

/// Keeps 10.8 world units visible across the camera of its object, on screens narrower than 9:16.
class CameraAutoFit : public Behaviour<CameraAutoFit> {
public:
    void Resize();

private:
    void Wake() override { Resize(); }
};

enum class E_SpriteAutoFitDir { None, Left, Right, Top, Bottom };

/// Stretches the background sprite of its object over the screen, and pins it to an edge.
class SpriteAutoFIt : public Behaviour<SpriteAutoFIt> {
public:
    E_SpriteAutoFitDir dir = E_SpriteAutoFitDir::None;
    /// For a tiled sprite: that axis stretches its tiles, instead of getting more of them.
    bool scaleX = false;
    bool scaleY = false;
    bool isScale = true;

    /// How much wider or higher than 9:16 the screen is.
    static Vector2 GetScale();
    void Resize();
    /// Pinning to an edge needs the main camera.
    void ResetPos();

private:
    void Wake() override;
    void Start() override;

    Vector2 curScale_{1, 1};
};

/// Lets the canvas of its object scale by height on a wide screen, such as a tablet's.
class CanvasScalerManager : public Behaviour<CanvasScalerManager> {
public:
    static inline Ref<CanvasScalerManager> Instance;

    bool isMatchedHeightFull = false;

    /// Width over height.
    static float GetScreenRatioVertical();

private:
    void Wake() override;
    void OnDestroy() override;

    Ref<CanvasScaler> canvasScaler_;
};

/// Lowers the top of a full-screen panel below the notch.
class FitDropWater : public Behaviour<FitDropWater, Widget> {
private:
    void Start() override;
};

/// Raises the bottom of a full-screen panel above the banner ad.
class BannerFit : public Behaviour<BannerFit, Widget> {
public:
    void Open();
};

}  // namespace framework

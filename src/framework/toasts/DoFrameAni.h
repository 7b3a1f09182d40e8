#pragma once

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace kit {
class UIFrameIndex;
}

namespace framework {

/// Flips the `UIFrameIndex` of its object between its first two frames.
class DoFrameAni : public Behaviour<DoFrameAni> {
public:
    /// Seconds for each frame.
    float timerUnit = 0.2f;

private:
    void Start() override;
    void OnFrame() override;

    Ref<UIFrameIndex> frameIndex_;
    float timer_ = 0;
    int index_ = 0;
};

}  // namespace framework

/*
 * Adds up frame time and, once it reaches the unit, flips the index between 0 and 1 and counts
 * from zero.
 */
#include "framework/toasts/DoFrameAni.h"

#include "engine/core/Clock.h"
#include "kit/index/UIFrameIndex.h"

namespace framework {

void DoFrameAni::Start() {
    frameIndex_ = object().Get<UIFrameIndex>();
}

void DoFrameAni::OnFrame() {
    timer_ += Clock::delta();
    if (timer_ < timerUnit) return;
    timer_ = 0;
    index_ = 1 - index_;
    if (frameIndex_) frameIndex_->SetIndex(index_);
}

}  // namespace framework

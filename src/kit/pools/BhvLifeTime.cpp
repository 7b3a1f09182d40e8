/*
 * Counts a life time down by frame time and leaves its end to OnLifeOver, which hides, destroys or
 * pools the object.
 */
#include "kit/pools/BhvLifeTime.h"

#include "engine/core/Clock.h"
#include "kit/pools/BhvEasyPool.h"

namespace kit {

void LifeCountdown::OnFrame() {
    if (lifeTime >= 0) {
        lifeTime -= Clock::delta();
        return;
    }
    // Refilled before the end is handled, so that an object hidden or pooled there has a full life
    // when it is next active.
    lifeTime = lifeTimeMax;
    OnLifeOver();
}

void BhvLifeTime::OnLifeOver() {
    onLifeTimeEnd();
    if (destoryMode == DestoryMode::Hide) object().SetActive(false);
    if (destoryMode == DestoryMode::Destory) object().Destroy();
}

void BhvEasyRecycle::ResetLifeTime(float timer) {
    if (timer != kSameLifeTime) lifeTimeMax = timer;
    lifeTime = lifeTimeMax;
}

void BhvEasyRecycle::OnFrame() {
    // Without this test a maximum of 0 would end the life within a frame or two instead of
    // switching it off.
    if (lifeTimeMax != 0) LifeCountdown::OnFrame();
}

void BhvEasyRecycle::OnLifeOver() {
    // Looked up at the end of each life, so the object may have changed parents since the last
    // one.
    if (const auto pool = BhvEasyPool::Above(object())) {
        pool->Put(object());
    } else {
        object().Destroy();
    }
}

}  // namespace kit

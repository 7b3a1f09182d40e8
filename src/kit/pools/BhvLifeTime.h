#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "kit/Floor.h"

namespace kit {

/// A countdown in game time that runs while its object is active, and starts again each time it has run out.
class LifeCountdown : public Component {
public:
    float lifeTimeMax = 1;
    /// What is left. The life ends in the frame after this has passed below 0.
    float lifeTime = 1;

protected:
    void Start() override { lifeTime = lifeTimeMax; }
    void OnFrame() override;
    virtual void OnLifeOver() = 0;
};

/// Destroys or hides its object when its time is up.
class BhvLifeTime : public Behaviour<BhvLifeTime, LifeCountdown> {
public:
    enum class DestoryMode { Destory, Hide };

    DestoryMode destoryMode = DestoryMode::Destory;
    /// Raised while the object is still there.
    Signal<> onLifeTimeEnd;

    void ResetLifeTime() { lifeTime = lifeTimeMax; }

private:
    void OnLifeOver() override;
};

/// Returns its object to the nearest pool above it when its time is up, or destroys it if there is none.
/// A `lifeTimeMax` of 0 switches it off.
class BhvEasyRecycle : public Behaviour<BhvEasyRecycle, LifeCountdown> {
public:
    static constexpr float kSameLifeTime = -1;

    /// Any other value than `kSameLifeTime` is the life time from now on.
    void ResetLifeTime(float timer = kSameLifeTime);

private:
    void OnFrame() override;
    void OnLifeOver() override;
};

}  // namespace kit

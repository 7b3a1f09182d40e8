/*
 * Shake arms a timer and a strength, and each frame then throws the object to a random offset
 * until the time runs out or, with decay, the strength does. Both endings clear isShaking, which
 * lets the next shake record a new rest position.
 */
#include "kit/motions/BhvShake.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace kit {
namespace {

constexpr float kLeastStrength = 0.01f;
constexpr float kDampingsPerSecond = 60;

}  // namespace

void BhvShake::Shake(float time, float intensityScale) {
    // During a shake the object is displaced, so recording its position again would make a random
    // throw the new rest position.
    if (!std::exchange(isShaking, true)) _originPos = object().localPosition();
    _timer = time > 0 ? time : shakeTime;
    _intensity = intensity * intensityScale;
}

void BhvShake::Wake() {
    _originPos = object().localPosition();
    _intensity = intensity;
}

void BhvShake::OnFrame() {
    if (!isShaking) return;
    _timer -= Clock::delta();
    if (_timer <= 0) {
        isShaking = false;
        if (!moveingMode) object().SetLocalPosition(_originPos);
        return;
    }

    Vector3 offset = _intensity;
    for (int axis = 0; axis < Vector3::length(); ++axis) offset[axis] *= Random::Range(-1.0f, 1.0f);
    if (decayMode && !Decay()) {
        isShaking = false;
        return object().SetLocalPosition(_originPos);
    }
    object().SetLocalPosition(offset + (moveingMode ? object().localPosition() : _originPos));
}

bool BhvShake::Decay() {
    // At 60 frames a second a damping of 0.01 keeps 0.99 of the strength each frame.
    const float kept = 1 - kDampingsPerSecond * damping * Clock::delta();
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // An axis at or below 0.01 drops straight to 0, since multiplying alone would never bring
        // it there.
        _intensity[axis] = _intensity[axis] > kLeastStrength ? _intensity[axis] * kept : 0;
    }
    return std::max({_intensity.x, _intensity.y, _intensity.z}) >= kLeastStrength;
}

}  // namespace kit

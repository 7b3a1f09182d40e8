/*
 * Keeps clips by key and steps through a copy of the one that was played, showing each frame by
 * its name. `OnFrame` gathers time scaled by `speed` and moves on by at most one frame per call.
 */
#include "kit/frames/BhvAtlasAnimate.h"

#include "engine/core/Clock.h"

namespace kit {

bool BhvAtlasAnimate::AddAnimation(std::string key, std::vector<std::string> ani, float duration, bool isLoop) {
    AnimationClip clip{.frames = std::move(ani), .isLoop = isLoop};
    // Ten frames over 0.5 seconds get 0.05 each. A clip without frames skips the division by zero.
    if (!clip.frames.empty()) clip.frameTime = duration / static_cast<float>(clip.frames.size());
    return animateDic.try_emplace(std::move(key), std::move(clip)).second;
}

void BhvAtlasAnimate::Play(const std::string& clipName, float newSpeed) {
    const auto found = animateDic.find(clipName);
    if (found == animateDic.end() || found->second.frames.empty()) return;
    currentClip = found->second;
    animateIndex = 0;
    SetFrameName(currentClip->frames.front());
    isPlaying = true;
    speed = newSpeed;
}

void BhvAtlasAnimate::MoveNextFrame() {
    if (!currentClip) return;
    const std::vector<std::string>& frames = currentClip->frames;
    ++animateIndex;
    // Wraps before the range check, so a looping clip does not reach `Stop`.
    if (currentClip->isLoop) animateIndex %= frames.size();
    if (animateIndex < frames.size()) {
        SetFrameName(frames[animateIndex]);
    } else {
        Stop();
    }
}

void BhvAtlasAnimate::OnFrame() {
    if (!isPlaying || !currentClip) return;
    timer += Clock::delta() * speed;
    if (timer < currentClip->frameTime) return;
    // Carries the remainder over: 0.06 gathered against 0.05 leaves 0.01 for the next frame.
    timer -= currentClip->frameTime;
    MoveNextFrame();
}

}  // namespace kit

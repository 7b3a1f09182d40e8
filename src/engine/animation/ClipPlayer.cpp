#include "engine/animation/ClipPlayer.h"

#include "engine/core/Clock.h"

namespace engine {

void ClipPlayer::Play() {
    if (!playing_) elapsed_ = 0;
    playing_ = true;
}

void ClipPlayer::OnEnable() {
    if (playOnWake) Play();
}

void ClipPlayer::OnFrame() {
    if (!playing_) return;
    elapsed_ += Clock::delta();
    playing_ = clip.loop || elapsed_ < clip.length;
    Sample();
}

}  // namespace engine

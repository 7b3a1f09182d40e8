#include "engine/animation/ClipPlayer.h"

#include "engine/core/Clock.h"

namespace engine {

void ClipPlayer::Play() {
    if (!playing_) {
        elapsed_ = 0;
        posed_ = false;
    }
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

void ClipPlayer::OnLateFrame() {
    // Begun after the frame's turn, as when a task shows it: the first look comes before the frame is drawn, and
    // still after what started beside it has found the object as it was.
    if (playing_ && !posed_) Sample();
}

}  // namespace engine

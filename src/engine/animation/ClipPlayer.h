#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays one clip on its object.
class ClipPlayer : public Behaviour<ClipPlayer> {
public:
    AnimationClip clip;
    /// Plays whenever it is enabled.
    bool playOnWake = false;

    /// Starts from the beginning, unless it is playing already. The object takes its first look with the frame's turn
    /// of components, or at the frame's end when that has passed, or at `Sample`.
    void Play();
    /// Shows the clip as it is at the present moment of its playing.
    void Sample() {
        clip.Sample(object(), elapsed_);
        posed_ = true;
    }
    /// Leaves the object as it looks.
    void Stop() { playing_ = false; }
    bool playing() const { return playing_; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    bool playing_ = false;
    /// It has shown a look since it began to play.
    bool posed_ = false;
    float elapsed_ = 0;
};

}  // namespace engine

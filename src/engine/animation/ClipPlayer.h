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

    /// Starts from the beginning, unless it is playing already. The object changes with the next frame or `Sample`.
    void Play();
    /// Shows the clip as it is at the present moment of its playing.
    void Sample() { clip.Sample(object(), elapsed_); }
    /// Leaves the object as it looks.
    void Stop() { playing_ = false; }
    bool playing() const { return playing_; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace engine

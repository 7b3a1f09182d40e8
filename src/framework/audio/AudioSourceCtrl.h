#pragma once

#include <vector>

#include "engine/audio/SoundSource.h"
#include "framework/Floor.h"

namespace framework {

/// Makes the sound source of its object follow the player's sound switch, and varies what it plays.
class AudioSourceCtrl : public Behaviour<AudioSourceCtrl> {
public:
    /// Raised with "mute" when the sound switch changes.
    static inline Signal<bool> onSoundSettings;
    static inline bool IsMuteAll = false;

    /// Each `Play` picks one at random; with none, the source keeps its own clip.
    std::vector<SoundClipPtr> clips;
    /// `Play` starts again even while the source is playing.
    bool multiPlay = false;
    bool autoPlay = true;
    /// The largest share by which `Play` raises or lowers the pitch.
    float randomPitch = 0;

    void Play();
    void Stop();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetMute(bool mute);

    Ref<SoundSource> audioSource_;
    float initalPitch_ = 1;
};

}  // namespace framework

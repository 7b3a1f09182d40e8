#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

/// Plays its own clip, and any number of one-shots beside it. Disabling it stops them all.
///
/// What is playing is reckoned by the engine's clock, so the game runs alike with and without a `Speaker`.
class SoundSource : public Behaviour<SoundSource> {
public:
    /// What `Play` starts. A change leaves what is playing alone.
    SoundClipPtr clip;
    /// Plays `clip` whenever the source is enabled.
    bool playOnWake = true;
    /// Sounds come from where the object is when they start, instead of from the middle.
    bool positioned = false;

    /// Starts `clip` from its beginning, in place of its earlier playing.
    void Play();
    /// Plays `shot` once, over whatever else plays, at this share of the source's volume.
    void PlayOneShot(const SoundClipPtr& shot, float volumeScale = 1);
    /// Plays `shot` once from a place in the world, on an object that goes when it ends.
    static void PlayAtPoint(const SoundClipPtr& shot, Vector3 position, float volume = 1);
    /// Ends the one-shots too.
    void Stop();
    /// Holds what is playing where it is, until `Resume` or `Play`.
    void Pause() { Change(paused_, true); }
    void Resume() { Change(paused_, false); }
    /// Also while muted, but not while paused.
    bool playing() const { return !paused_ && !voices_->empty(); }

    float volume() const { return volume_; }
    void SetVolume(float volume) { Change(volume_, Clamp01(volume)); }
    /// The speed, which also transposes; above 0.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { Change(pitch_, std::max(kLeastPitch, pitch)); }
    /// A muted source plays on unheard.
    bool mute() const { return mute_; }
    void SetMute(bool mute) { Change(mute_, mute); }
    /// Applies to `clip`, never to one-shots.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { Change(loop_, loop); }

    /// Raised with the clip's name whenever any source starts one.
    static Signal<std::string_view>& onPlayed();

private:
    static constexpr float kLeastPitch = 0.01f;

    struct Voice {
        VoiceId id;
        bool oneShot;
        float volumeScale;
        Vector3 position;
        float length;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    void StartVoice(const SoundClipPtr& sound, bool oneShot, float volumeScale);
    void StopVoices(bool oneShotsToo);
    VoiceSettings SettingsOf(const Voice& voice) const;
    void TellSpeaker() const;

    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) TellSpeaker();
    }

    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool paused_ = false;
    Transient<std::vector<Voice>> voices_;
};

}  // namespace engine

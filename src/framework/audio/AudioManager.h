#pragma once

#include <map>
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/tween/Tween.h"
#include "foundation/singletons/SingletonComponent.h"
#include "framework/Floor.h"
#include "framework/audio/E_AudioType.h"

namespace framework {

/// Plays the sound effects and the music by name, and keeps the player's switches for sound, music and vibration.
///
/// The music runs from `PlayBGM` to `StopBGM`: its switch and its pause only mute it.
class AudioManager : public SingletonComponent<AudioManager> {
public:
    static constexpr const char* PATH_SE = "audio/se/";
    static constexpr const char* PATH_BGM = "audio/bgm/";
    static constexpr float kDefaultFadeSeconds = 0.5f;

    Ref<SoundSource> curAudioSE;
    Ref<SoundSource> curAudioBGM;
    /// Empty after a stop.
    std::string curMusicName;

    // The switches, which `SetSoundOpen`, `SetMusicOpen` and `SetShakeOpen` change and store.
    bool canPlaySound = true;
    bool canPlayMusic = true;
    bool canPlayerShake = true;

    /// Effects overlap freely, but one played with `onlyOnceStay` waits out its own last such playing.
    void Play(const std::string& fileName, float volume = 1, bool onlyOnceStay = false);
    void DelayPlay(float delayTime, const std::string& fileName, float volume = 1);
    void PlayAtPoint(const std::string& fileName, Vector3 position);
    void DelayPlayAtPoint(float delayTime, const std::string& fileName, Vector3 position);
    bool IsPlayingSE() const { return curAudioSE->playing(); }
    void StopSE() { curAudioSE->Stop(); }

    void PlayBGM(const std::string& fileName, float volume = 1, bool fade = false,
                 float fadeTime = kDefaultFadeSeconds);
    /// Unlike the form with a name, it starts nothing while the music is switched off.
    void PlayBGM(SoundClipPtr clip, float volume = 1, bool fade = false, float fadeTime = kDefaultFadeSeconds);
    void StopBGM(bool fade = false, float fadeTime = kDefaultFadeSeconds);
    void PauseBGM();
    /// While the music is switched off, it stays paused.
    void RemuseBGM();
    bool IsPauseBGM() const { return isPauseBGM_; }

    void StopAll();

    void SetSoundOpen(bool open);
    void SetMusicOpen(bool open, bool canResume = true);
    void SetShakeOpen(bool open, bool canResume = true);

private:
    void Wake() override;
    void OnFrame() override;
    void OnPause(bool paused) override;

    /// Null while sound is off, or with a warning if there is no such effect.
    SoundClipPtr LoadEffect(const std::string& fileName);
    void StartMusic(SoundClipPtr clip, float volume, bool fade, float fadeTime);
    Tween FadeMusic(float from, float to, float seconds);

    /// The clip that was loaded last.
    SoundClipPtr audioClip_;
    // The music's volume is scaled by its factor; that of the effects only silences them at 0.
    float volumeSE_ = 1;
    float volumeBGM_ = 1;
    /// The seconds until each effect that must not overlap itself may play again.
    std::map<std::string, float> cacheTags_;
    bool isPauseBGM_ = false;
    Tween musicFade_;
};

}  // namespace framework

/*
 * Plays sound effects through one source and a looping music track through another, under switches
 * kept in the preference store. Effects pass through `LoadEffect`, which yields no clip while
 * sound is off. Music goes through `StartMusic`, and its switch and pause only mute the source, so
 * the track can be heard again later. `Wake` must run before the rest, as it creates both sources.
 */
#include "framework/audio/AudioManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "engine/store/Preferences.h"
#include "framework/audio/AudioSourceCtrl.h"
#include "framework/windows/UIManager.h"

namespace framework {
namespace {

constexpr const char* kSoundKey = "_can_play_sound";
constexpr const char* kMusicKey = "_can_play_music";
constexpr const char* kShakeKey = "_can_play_shake";

bool ReadSwitch(const char* key) {
    // A switch that was never saved counts as on.
    return Preferences::GetInt(key, 1) == 1;
}

}  // namespace

void AudioManager::Wake() {
    canPlaySound = ReadSwitch(kSoundKey);
    canPlayMusic = ReadSwitch(kMusicKey);
    canPlayerShake = ReadSwitch(kShakeKey);
    curAudioSE = object().Add<SoundSource>();
    curAudioBGM = object().Add<SoundSource>();
    curAudioBGM->SetLoop(true);
    AudioSourceCtrl::IsMuteAll = !canPlaySound;
}

void AudioManager::OnFrame() {
    // Each tag holds the seconds left of an effect that may not overlap itself. Spent ones go in a
    // second pass, since erasing inside this loop would upset it.
    for (auto& [name, left] : cacheTags_) left -= Clock::delta();
    std::erase_if(cacheTags_, [](const auto& tag) { return tag.second <= 0; });
}

void AudioManager::OnPause(bool paused) {
    const Ref<UIManager> windows = UIManager::Instance;
    if (!windows) return;
    // A single dialog is the overlay that an ad is shown above, and the ad brings its own sound.
    windows->RefreshDialogNums();
    if (windows->dialogNums == 1) paused ? PauseBGM() : RemuseBGM();
}

SoundClipPtr AudioManager::LoadEffect(const std::string& fileName) {
    if (!canPlaySound || volumeSE_ <= 0) return nullptr;
    audioClip_ = SoundClip::Load(PATH_SE + fileName);
    if (!audioClip_) Log::Warning("Audio Loaded Failed:{}", fileName);
    return audioClip_;
}

void AudioManager::Play(const std::string& fileName, float volume, bool onlyOnceStay) {
    const SoundClipPtr clip = LoadEffect(fileName);
    if (!clip) return;
    // The first call enters the clip's length, and until that has run down, further calls with
    // `onlyOnceStay` find the name and play nothing. Calls without it neither check nor enter.
    if (onlyOnceStay && !cacheTags_.try_emplace(fileName, clip->length()).second) return;
    curAudioSE->PlayOneShot(clip, volume);
}

void AudioManager::DelayPlay(float delayTime, const std::string& fileName, float volume) {
    // The switch counts twice: now, and in `LoadEffect` when the delay ends.
    if (canPlaySound) StartRoutine(After(delayTime, [=, this] { Play(fileName, volume); }));
}

void AudioManager::PlayAtPoint(const std::string& fileName, Vector3 position) {
    SoundSource::PlayAtPoint(LoadEffect(fileName), position);
}

void AudioManager::DelayPlayAtPoint(float delayTime, const std::string& fileName, Vector3 position) {
    if (canPlaySound) StartRoutine(After(delayTime, [=, this] { PlayAtPoint(fileName, position); }));
}

void AudioManager::PlayBGM(const std::string& fileName, float volume, bool fade, float fadeTime) {
    // Set even with music off: the track then starts muted, and `SetMusicOpen` can make it heard.
    curMusicName = fileName;
    audioClip_ = SoundClip::Load(PATH_BGM + fileName);
    StartMusic(audioClip_, volume, fade, fadeTime);
}

void AudioManager::PlayBGM(SoundClipPtr clip, float volume, bool fade, float fadeTime) {
    Log::Info("AudioManager------PlayBGM + isPauseBGM = {}", ToText(isPauseBGM_));
    // Unlike the overload by name, this starts nothing with music off and leaves `curMusicName` as
    // it was.
    if (canPlayMusic) StartMusic(std::move(clip), volume, fade, fadeTime);
}

void AudioManager::StartMusic(SoundClipPtr clip, float volume, bool fade, float fadeTime) {
    // The end of the last track's fade would stop this one.
    musicFade_.Kill();
    curAudioBGM->clip = std::move(clip);
    curAudioBGM->SetVolume(fade ? 0 : volumeBGM_ * volume);
    // Muted before it starts, or its first instant would be heard.
    if (isPauseBGM_ || !canPlayMusic) curAudioBGM->SetMute(true);
    curAudioBGM->Play();
    if (fade) FadeMusic(0, volumeBGM_ * volume, fadeTime);
}

void AudioManager::StopBGM(bool fade, float fadeTime) {
    musicFade_.Kill();
    if (fade) {
        // The track and its name stay until the fade completes.
        FadeMusic(curAudioBGM->volume(), 0, fadeTime).OnComplete([this] { StopBGM(); });
        return;
    }
    curAudioBGM->Stop();
    curMusicName.clear();
}

Tween AudioManager::FadeMusic(float from, float to, float seconds) {
    // Kept so that the next start or stop can kill it.
    musicFade_ = TweenBetween(self(), from, to, seconds, [this](float volume) { curAudioBGM->SetVolume(volume); });
    return musicFade_;
}

void AudioManager::PauseBGM() {
    Log::Info("AudioManager------暂停BGM");
    curAudioBGM->SetMute(true);
    // `StartMusic` reads this, so a track started during the pause is muted too.
    isPauseBGM_ = true;
    Log::Info("AudioManager------暂停BGM + isPauseBGM = True");
}

void AudioManager::RemuseBGM() {
    Log::Info("AudioManager------恢复BGM");
    curAudioBGM->SetMute(!canPlayMusic);
    if (!canPlayMusic) return;
    isPauseBGM_ = false;
    Log::Info("AudioManager------恢复BGM + isPauseBGM = False");
}

void AudioManager::StopAll() {
    StopBGM();
    StopSE();
}

void AudioManager::SetSoundOpen(bool open) {
    canPlaySound = open;
    Preferences::SetInt(kSoundKey, open);
    // Set before the call below, so that a listener who reads it finds the new state. Both carry
    // mute, the opposite of `open`.
    AudioSourceCtrl::IsMuteAll = !open;
    AudioSourceCtrl::onSoundSettings(!open);
}

void AudioManager::SetMusicOpen(bool open, bool /*canResume*/) {
    canPlayMusic = open;
    Preferences::SetInt(kMusicKey, open);
    // Without a clip there is nothing to mute yet; `StartMusic` looks at the switch itself.
    if (curAudioBGM->clip) curAudioBGM->SetMute(!open);
}

void AudioManager::SetShakeOpen(bool open, bool /*canResume*/) {
    canPlayerShake = open;
    Preferences::SetInt(kShakeKey, open);
}

}  // namespace framework

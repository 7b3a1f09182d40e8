/*
 * Keeps a list of voices, which the clock ages, and passes their starts, changes and early stops
 * on to the speaker if there is one. The list alone decides what is playing: a voice leaves it
 * when its elapsed time reaches the clip's length, whatever the device has got to. `Play` replaces
 * the clip's own voice, while one-shots pile up beside it.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Speaker.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

struct Playback {
    Signal<std::string_view> onPlayed;
    VoiceId lastVoice = 0;
};

Task<> DestroyWhenSilent(Ref<SoundSource> source) {
    // The source may be gone before it falls silent, so the reference is tested in the condition
    // and again after the wait.
    co_await Until([source] { return !source || !source->playing(); });
    if (source) source->object().Destroy();
}

}  // namespace

void SoundSource::Play() {
    StopVoices(false);
    // Must come before the new voice, which takes `paused_` into its settings and would start out
    // held. One-shots that were held go on too.
    Resume();
    StartVoice(clip, false, 1);
}

void SoundSource::PlayOneShot(const SoundClipPtr& shot, float volumeScale) {
    StartVoice(shot, true, std::max(0.0f, volumeScale));
}

void SoundSource::PlayAtPoint(const SoundClipPtr& shot, Vector3 position, float volume) {
    if (!shot) return;
    auto& source = Object::Create("OneShotSound").Add<SoundSource>();
    // Place and flag are set before the shot, because a voice fixes its position when it starts
    // and does not follow the object.
    source.object().SetPosition(position);
    source.positioned = true;
    source.PlayOneShot(shot, volume);
    DestroyWhenSilent(source);
}

void SoundSource::Stop() {
    StopVoices(true);
    // The list is empty by now, so this only clears the flag; otherwise the next one-shot would
    // start held.
    Resume();
}

Signal<std::string_view>& SoundSource::onPlayed() {
    return Lasting<Playback>().onPlayed;
}

void SoundSource::OnEnable() {
    if (playOnWake) Play();
}

void SoundSource::OnFrame() {
    if (!playing() || Application::paused()) return;
    for (Voice& voice : *voices_) {
        // Pitch shortens the playing: at 2, a clip of 3 seconds is over after 1.5. The unscaled
        // time keeps sounds at their speed when the game's time scale changes.
        voice.elapsed += Clock::unscaledDelta() * pitch_;
        if (SettingsOf(voice).loop) voice.elapsed = Repeat(voice.elapsed, voice.length);
    }
    // The speaker is not told: it runs a little behind the clock, and ends them by itself.
    std::erase_if(*voices_, [](const Voice& voice) { return voice.elapsed >= voice.length; });
}

void SoundSource::StartVoice(const SoundClipPtr& sound, bool oneShot, float volumeScale) {
    if (!sound || !live()) return;
    const Vector3 position = positioned ? object().position() : Vector3(0);
    // Counting up first makes the first id 1, which keeps 0 free. Since ids grow, the speaker's
    // map, sorted by them, has its oldest voice in front.
    const Voice voice{++Lasting<Playback>().lastVoice, oneShot, volumeScale, position, sound->length()};
    voices_->push_back(voice);
    if (Speaker* speaker = Speaker::current()) speaker->Start(voice.id, sound, SettingsOf(voice));
    // Raised with or without a speaker, so listeners also learn of sounds in a silent game.
    onPlayed()(sound->name());
}

void SoundSource::StopVoices(bool oneShotsToo) {
    std::erase_if(*voices_, [oneShotsToo](const Voice& voice) {
        if (voice.oneShot && !oneShotsToo) return false;
        if (Speaker* speaker = Speaker::current()) speaker->Stop(voice.id);
        return true;
    });
}

VoiceSettings SoundSource::SettingsOf(const Voice& voice) const {
    return {.gain = mute_ ? 0 : volume_ * voice.volumeScale,
            .pitch = pitch_,
            .loop = loop_ && !voice.oneShot,
            .paused = paused_,
            .position = voice.position};
}

void SoundSource::TellSpeaker() const {
    Speaker* speaker = Speaker::current();
    if (!speaker) return;
    for (const Voice& voice : *voices_) speaker->Change(voice.id, SettingsOf(voice));
}

}  // namespace engine

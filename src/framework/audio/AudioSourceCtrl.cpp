/*
 * Keeps one sound source in step with a shared mute switch: the static flag is read on waking and
 * again on enabling, and the signal covers changes while the component is enabled.
 */
#include "framework/audio/AudioSourceCtrl.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "foundation/random/MyRandom.h"

namespace framework {

void AudioSourceCtrl::Wake() {
    audioSource_ = object().GetOrAdd<SoundSource>();
    audioSource_->playOnWake = autoPlay;
    initalPitch_ = audioSource_->pitch();
    SetMute(IsMuteAll);
}

void AudioSourceCtrl::OnEnable() {
    // The switch may have changed while nobody here was listening.
    SetMute(IsMuteAll);
    onSoundSettings.Listen(self(), &AudioSourceCtrl::SetMute);
}

void AudioSourceCtrl::OnDisable() {
    onSoundSettings.RemoveListenersOf(self());
}

void AudioSourceCtrl::SetMute(bool mute) {
    if (audioSource_) audioSource_->SetMute(mute);
}

void AudioSourceCtrl::Play() {
    if (!audioSource_) return;
    if (!clips.empty()) audioSource_->clip = MyRandom::List(clips);
    // Scaled from the pitch read on waking, so repeated plays don't drift: 0.2 on a pitch of 1
    // gives 0.8 to 1.2.
    if (randomPitch != 0) audioSource_->SetPitch(initalPitch_ * (1 + Random::Range(-randomPitch, randomPitch)));
    if (multiPlay || !audioSource_->playing()) audioSource_->Play();
}

void AudioSourceCtrl::Stop() {
    if (audioSource_) audioSource_->Stop();
}

}  // namespace framework

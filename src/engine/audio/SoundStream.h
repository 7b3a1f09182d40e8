#pragma once

#include <array>
#include <chrono>

#include <AL/al.h>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/Voice.h"

namespace engine {

/// One voice on the sound device, decoded a little ahead of what is heard. Only the speaker's thread uses it.
class SoundStream {
public:
    SoundStream(SoundClipPtr clip, const VoiceSettings& settings);
    ~SoundStream();

    void Apply(const VoiceSettings& settings);
    /// Tops the device's queue up. False once everything has been heard.
    bool Feed();
    bool loops() const { return settings_.loop; }
    /// It is that very effect, at least as loud, and began too short a time ago for an ear to tell the two apart.
    bool Covers(const SoundClipPtr& clip, const VoiceSettings& settings) const;

private:
    static constexpr int kBufferCount = 4;
    static constexpr int kBufferSamples = 8192;

    void Enqueue(ALuint buffer);
    ALint Ask(ALenum property) const;

    SoundClipPtr clip_;
    SoundDecoder decoder_;
    VoiceSettings settings_;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};
};

}  // namespace engine

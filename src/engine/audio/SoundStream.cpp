/*
 * Plays a clip through an OpenAL source fed from a few buffers in rotation. The constructor fills
 * them, and the first `Feed` that finds the voice unpaused starts the source. `Feed` also takes
 * back the buffers that were heard, refills them from the decoder and queues them again. Once the
 * decoder has no more, they stay out of the queue, and an empty queue ends the voice.
 */
#include "engine/audio/SoundStream.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

constexpr float kListenerDistance = 10;
constexpr std::chrono::milliseconds kSameMoment{25};

}  // namespace

SoundStream::SoundStream(SoundClipPtr clip, const VoiceSettings& settings)
    : clip_(std::move(clip)), decoder_(clip_->encoded()) {
    alGenSources(1, &source_);
    alGenBuffers(kBufferCount, buffers_.data());
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
    // Stereo goes straight to its own two channels, so the position places only mono sounds.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, decoder_.channels() == 2);
    // Comes before the filling, which reads `settings_.loop`.
    Apply(settings);
    for (const ALuint buffer : buffers_) Enqueue(buffer);
}

SoundStream::~SoundStream() {
    // The source goes first, since OpenAL refuses to delete buffers that are still queued on one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
}

void SoundStream::Apply(const VoiceSettings& settings) {
    settings_ = settings;
    alSourcef(source_, AL_GAIN, settings.gain);
    alSourcef(source_, AL_PITCH, settings.pitch);
    // The fixed depth softens the panning: a sound at x 10 and y 0 is heard 45 degrees to the
    // right, not fully from the side.
    alSource3f(source_, AL_POSITION, settings.position.x, settings.position.y, -kListenerDistance);
    if (settings.paused) alSourcePause(source_);
}

bool SoundStream::Feed() {
    // Asked first: a source that stops while it is refilled must not be restarted on buffers already heard.
    const bool playing = Ask(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint heard = Ask(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Enqueue(buffer);
    }
    if (Ask(AL_BUFFERS_QUEUED) == 0) return false;
    // Serves the first start, the end of a pause, and a source that ran dry before its refill.
    if (!playing && !settings_.paused) alSourcePlay(source_);
    return true;
}

bool SoundStream::Covers(const SoundClipPtr& clip, const VoiceSettings& settings) const {
    // Clips are compared by pointer, which works because `SoundClip::Load` hands out one object
    // per path. A voice at gain 0.5 covers the same effect at 0.4 ten milliseconds later, but not
    // at 0.8.
    return clip == clip_ && !settings.loop && settings.pitch == settings_.pitch && settings.gain <= settings_.gain &&
           std::chrono::steady_clock::now() - began_ < kSameMoment;
}

void SoundStream::Enqueue(ALuint buffer) {
    std::array<float, kBufferSamples> room;
    const std::span<float> samples = decoder_.Read(room, settings_.loop);
    if (samples.empty()) return;
    const ALenum format = decoder_.channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
    // OpenAL copies the samples, so `room` may go when this returns. In stereo at 44100, a full
    // buffer lasts about 93 milliseconds.
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), decoder_.rate());
    alSourceQueueBuffers(source_, 1, &buffer);
}

ALint SoundStream::Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace engine

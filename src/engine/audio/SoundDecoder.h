#pragma once

#include <span>
#include <string_view>

#include <sndfile.h>

namespace engine {

/// Turns a sound file held in memory into samples, piece by piece. The bytes must outlive the decoder.
class SoundDecoder {
public:
    explicit SoundDecoder(std::string_view encoded);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    /// In seconds; 0 unless the bytes are a mono or stereo sound.
    float length() const;
    int channels() const { return info_.channels; }
    int rate() const { return info_.samplerate; }

    /// Fills `samples` with the next interleaved frames, and returns the part filled: less than all only at the end.
    /// With `loop` it goes on from the start without a gap.
    std::span<float> Read(std::span<float> samples, bool loop);

private:
    std::string_view encoded_;
    sf_count_t offset_ = 0;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

}  // namespace engine

/*
 * Decodes with libsndfile, which reaches the bytes in memory through callbacks. They get the
 * decoder itself as their user pointer and share its `offset_`, so it must stay at one address
 * while the file is open. If opening fails, `file_` stays null, the length is 0 and reading gives
 * nothing.
 */
#include "engine/audio/SoundDecoder.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

struct OpeningLock : std::mutex {};

SoundDecoder& Owner(void* user) {
    return *static_cast<SoundDecoder*>(user);
}

}  // namespace

SoundDecoder::SoundDecoder(std::string_view encoded) : encoded_(encoded) {
    SF_VIRTUAL_IO memory{
        .get_filelen = [](void* user) -> sf_count_t { return std::ssize(Owner(user).encoded_); },
        .seek =
            [](sf_count_t offset, int whence, void* user) {
                SoundDecoder& self = Owner(user);
                const sf_count_t size = std::ssize(self.encoded_);
                const sf_count_t origin = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? self.offset_ : size);
                // `copy` in the read below throws for a position past the end, which this rules
                // out: in 100 bytes, a seek to 120 lands on 100, where 0 bytes are read.
                return self.offset_ = std::clamp<sf_count_t>(origin + offset, 0, size);
            },
        .read =
            [](void* into, sf_count_t count, void* user) {
                SoundDecoder& self = Owner(user);
                const sf_count_t copied = self.encoded_.copy(static_cast<char*>(into), count, self.offset_);
                self.offset_ += copied;
                return copied;
            },
        .tell = [](void* user) { return Owner(user).offset_; },
    };
    // Opening writes the library's global error state, and both the game's and the speaker's thread open files.
    const std::scoped_lock lock(Lasting<OpeningLock>());
    file_ = sf_open_virtual(&memory, SFM_READ, &info_, this);
}

SoundDecoder::~SoundDecoder() {
    if (file_) sf_close(file_);
}

float SoundDecoder::length() const {
    // A frame holds one sample for each channel, so 88200 frames at a rate of 44100 last 2 seconds
    // in mono and stereo alike.
    const bool playable = file_ && info_.channels <= 2 && info_.frames != SF_COUNT_MAX;
    return playable ? static_cast<float>(info_.frames) / static_cast<float>(info_.samplerate) : 0;
}

std::span<float> SoundDecoder::Read(std::span<float> samples, bool loop) {
    if (!file_) return {};
    sf_count_t filled = sf_read_float(file_, samples.data(), std::ssize(samples));
    // A short sound may go round several times: 3000 samples fill a room of 8192 with 3000, 3000
    // and 2192.
    while (loop && filled < std::ssize(samples) && sf_seek(file_, 0, SEEK_SET) == 0) {
        const sf_count_t more = sf_read_float(file_, samples.data() + filled, std::ssize(samples) - filled);
        // A sound that yields nothing even from its start would keep this loop going for ever.
        if (more == 0) break;
        filled += more;
    }
    return samples.first(filled);
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/audio/SoundClip.h"
#include "engine/audio/Voice.h"

namespace engine {

/// Makes sounds heard for as long as it exists; there is one at most. Without it, or without a sound device, the
/// game runs just the same in silence. While the application is paused, every voice waits and the device sleeps.
///
/// Opening the device and decoding happen on a thread of its own, so no call here waits for either.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Null while there is none.
    static Speaker* current() { return current_; }

    void Start(VoiceId voice, SoundClipPtr clip, const VoiceSettings& settings);
    /// A voice that has ended is ignored, here and in `Stop`.
    void Change(VoiceId voice, const VoiceSettings& settings);
    void Stop(VoiceId voice);

private:
    class Worker;

    static inline Speaker* current_ = nullptr;
    std::unique_ptr<Worker> worker_;
    int pauseListener_;
};

}  // namespace engine

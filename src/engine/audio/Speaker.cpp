#include "engine/audio/Speaker.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include "engine/audio/SoundStream.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxVoices = 32;
constexpr std::chrono::milliseconds kFeedInterval{50};

// Having no sound card is no fault, but both libraries would fill standard error with it. This one is told before
// `main`, while there is no other thread to read the environment.
[[maybe_unused]] const int kOpenAlQuietened = setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);

/// For the calling thread. OpenAL loads ALSA only where there is one, so it cannot be linked to.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, va_list);
    using SetHandler = Handler (*)(Handler);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
    if (!alsa) return;
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_local"))) set([](auto...) {});
    dlclose(alsa);
}

/// The open device and the voices on it.
class Output {
public:
    Output() {
        // The limiter keeps a burst of overlapping effects from clipping.
        constexpr ALCint kOptions[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
        if (device_) context_ = alcCreateContext(device_, kOptions);
        if (context_) alcMakeContextCurrent(context_);
    }

    ~Output() {
        streams_.clear();
        if (context_) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    bool open() const { return context_ != nullptr; }
    bool busy() const { return !paused_ && !streams_.empty(); }

    void Start(VoiceId voice, SoundClipPtr clip, const VoiceSettings& settings) {
        // A dozen balls that burst in one frame would add up to one pop a dozen times as loud.
        const auto covers = [&](const auto& entry) { return entry.second.Covers(clip, settings); };
        if (std::ranges::any_of(streams_, covers)) return;
        if (streams_.size() >= kMaxVoices) DropOldestEffect();
        streams_.try_emplace(voice, std::move(clip), settings);
    }

    void Change(VoiceId voice, const VoiceSettings& settings) {
        if (const auto found = streams_.find(voice); found != streams_.end()) found->second.Apply(settings);
    }

    void Stop(VoiceId voice) { streams_.erase(voice); }

    void SetPaused(bool paused) {
        paused_ = paused;
        paused ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
    }

    void Feed() {
        for (auto at = streams_.begin(); at != streams_.end();) at = at->second.Feed() ? ++at : streams_.erase(at);
    }

private:
    void DropOldestEffect() {
        const auto oldest = std::ranges::find_if(streams_, [](const auto& entry) { return !entry.second.loops(); });
        if (oldest != streams_.end()) streams_.erase(oldest);
    }

    ALCdevice* device_ = alcOpenDevice(nullptr);
    ALCcontext* context_ = nullptr;
    std::map<VoiceId, SoundStream> streams_;
    bool paused_ = false;
};

}  // namespace

/// The speaker's thread, which carries the orders out in turn.
class Speaker::Worker {
public:
    using Order = std::function<void(Output&)>;

    ~Worker() {
        Finish();
        thread_.join();
    }

    void Post(Order order) {
        const std::scoped_lock lock(mutex_);
        if (!finished_) orders_.push_back(std::move(order));
        changed_.notify_one();
    }

private:
    void Run() {
        QuietenAlsa();
        Output output;
        if (!output.open()) {
            Log::Info("There is no sound device.");
            Finish();
        }
        std::vector<Order> batch;
        while (Take(batch, output.busy())) {
            for (const Order& order : batch) order(output);
            batch.clear();
            output.Feed();
        }
    }

    /// Waits for orders, but only until the next feeding while something plays. False when it is time to end.
    bool Take(std::vector<Order>& batch, bool playing) {
        std::unique_lock lock(mutex_);
        const auto woken = [this] { return finished_ || !orders_.empty(); };
        if (playing) {
            changed_.wait_for(lock, kFeedInterval, woken);
        } else {
            changed_.wait(lock, woken);
        }
        batch.swap(orders_);
        return !finished_;
    }

    void Finish() {
        const std::scoped_lock lock(mutex_);
        finished_ = true;
        changed_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Order> orders_;
    bool finished_ = false;
    std::thread thread_{[this] { Run(); }};
};

Speaker::Speaker() : worker_(std::make_unique<Worker>()) {
    current_ = this;
    pauseListener_ = Application::onPause().Listen(
        [this](bool paused) { worker_->Post([paused](Output& output) { output.SetPaused(paused); }); });
}

Speaker::~Speaker() {
    Application::onPause().Remove(pauseListener_);
    current_ = nullptr;
}

void Speaker::Start(VoiceId voice, SoundClipPtr clip, const VoiceSettings& settings) {
    worker_->Post([=, clip = std::move(clip)](Output& output) { output.Start(voice, clip, settings); });
}

void Speaker::Change(VoiceId voice, const VoiceSettings& settings) {
    worker_->Post([=](Output& output) { output.Change(voice, settings); });
}

void Speaker::Stop(VoiceId voice) {
    worker_->Post([=](Output& output) { output.Stop(voice); });
}

}  // namespace engine

/*
 * Runs the whole game without a display on a clock that it moves itself. The constructor sets up
 * the state that the process shares (clock, culture, web, browser) around an `App`. Game time
 * advances only in `Step`, through which waiting and tapping also go. When the game asks to quit,
 * `Step` destroys the `App`, and from then on the null `app_` is what marks the game as over.
 */
#include "app/playtest/Driver.h"

#include "app/App.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/culture/Culture.h"
#include "engine/net/Web.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screenshot.h"
#include "platform/Browser.h"
#include "standins/OtherThread.h"

namespace app {
namespace {

/// 2026-06-01 12:00 UTC.
constexpr std::int64_t kLaunchTime = 1'780'315'200'000;
constexpr int kFramesPerSecond = 60;
/// Real seconds after which a server that says nothing counts as timed out: as long as the game itself would wait.
constexpr double kMostSilentSeconds = 15;
/// Sums of frame times fall a hair short of the round durations that they stand for.
constexpr double kTimeTolerance = 1e-6;

// Notes each address in the driver's list instead of showing it. It holds a mere reference, so it
// must be uninstalled before that list goes.
class RecordingBrowser : public Browser {
public:
    explicit RecordingBrowser(std::vector<std::string>& opened) : opened_(opened) {}

private:
    void Show(const std::string& address) override { opened_.push_back(address); }

    std::vector<std::string>& opened_;
};

/// "/reward/imp" of "http://127.0.0.1:8080/reward/imp?svn=1".
std::string_view PathOf(std::string_view address) {
    // The query goes first, so that a slash or "://" inside it cannot mislead the searches below.
    address = address.substr(0, address.find('?'));
    if (const auto scheme = address.find("://"); scheme != address.npos) {
        // The 3 skips "://" itself. An address that ends after its host has an empty path.
        const auto path = address.find('/', scheme + 3);
        address = path == address.npos ? "" : address.substr(path);
    }
    return address;
}

// Needs a target with a `RectTransform`; `Obstacle` makes sure of one before it calls this.
Vector2 CentreOf(const Object& target) {
    return target.Get<RectTransform>()->screenBounds().center();
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
    // Data folder and seed are both filled in here, which is why `dataFolder()` and `seed()` may
    // dereference them unasked.
    if (!options_.dataDir) options_.dataDir = ownFolder_.emplace().path();
    if (!options_.seed) options_.seed = 0;
    // These come before the `App` is made, so that its start already runs under them.
    Clock::UseVirtualWallClock(kLaunchTime);
    Culture::SetCurrent("en-US");
    Web::FinishEachFrame(kMostSilentSeconds);
    app_ = std::make_unique<App>(options_);
    Browser::Install<RecordingBrowser>(opened_);
    soundListener_ = SoundSource::onPlayed().Listen([this](std::string_view name) { sounds_.emplace_back(name); });
    Step();
}

Driver::~Driver() {
    // The game goes first, while the listener and the browser that it may still call are in place.
    app_.reset();
    // The installed function holds `this`, so an empty one must replace it.
    if (!latencies_.empty()) Web::AddLatency(std::function<double(const std::string&)>());
    SoundSource::onPlayed().Remove(soundListener_);
    Browser::Uninstall();
}

void Driver::SetLatency(double seconds, std::string path) {
    latencies_[std::move(path)] = seconds;
    Web::AddLatency([this](const std::string& address) {
        const std::string_view path = PathOf(address);
        const std::pair<const std::string, double>* chosen = nullptr;
        for (const auto& each : latencies_) {
            // With 1 second set for "" and 3 for "/imp", "/reward/imp" gets 3 and every other path
            // 1. If nothing fits, the delay is 0.
            if (path.ends_with(each.first) && (!chosen || each.first.size() > chosen->first.size())) chosen = &each;
        }
        return chosen ? chosen->second : 0;
    });
}

void Driver::Step() {
    // A cap of 30 makes frames of 1/30 s; a cap of 120, or none, makes them 1/60 s.
    const double seconds = 1.0 / (Clock::frameCap > 0 ? std::min(Clock::frameCap, kFramesPerSecond) : kFramesPerSecond);
    time_ += seconds;
    if (minimised_ || hasQuit()) {
        Clock::Skip(seconds);
        return;
    }
    standins::OtherThread::CatchUp();
    runFrame(seconds);
    // Waits until the frame is over, so that the game is not destroyed from within its own code.
    if (Application::quitRequested()) app_.reset();
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // that comes true with the last frame still counts. Without the tolerance, sixty steps of 1/60
    // s that add up to just under 1 would bring a sixty-first.
    for (const double end = time_ + seconds - kTimeTolerance; !condition(); Step()) {
        if (time_ >= end) return false;
    }
    return true;
}

// The order matters: visibility and the `RectTransform` are settled before the centre is worked
// out, and the cover is looked up only once the pointer is known not to reach the target.
std::optional<std::string> Driver::Obstacle(const Object& target) {
    if (!target.activeInTree()) return "is hidden";
    if (!target.Get<RectTransform>()) return "is no part of the interface";
    if (!Rect{{0, 0}, Screen::size()}.Contains(CentreOf(target))) return "is off the screen";
    if (Pointer::Reaches(target)) return std::nullopt;
    const Ref<Object> cover = Overlay::TopmostAt(CentreOf(target));
    return cover ? "is covered by " + cover->name : "takes no touch";
}

void Driver::Tap(const Object& target) {
    RequireRunning();
    if (const auto obstacle = Obstacle(target)) throw PlaytestError(target.name + " " + *obstacle);
    // Kept for the release, as the frame in between may move or destroy the target.
    const Vector2 centre = CentreOf(target);
    Input::Press(centre);
    Step();
    Input::Release(centre);
    Step();
}

void Driver::RequireRunning() const {
    if (hasQuit()) throw PlaytestError("the game has quit");
    if (minimised_) throw PlaytestError("the game is paused");
}

void Driver::SetMinimised(bool minimised) {
    if (minimised == minimised_ || hasQuit()) return;
    // Must change before the `Step` below, which would otherwise skip the time without running a
    // frame.
    minimised_ = minimised;
    Application::SetPaused(minimised);
    // A restored window draws before anyone can touch it.
    if (!minimised) Step();
}

void Driver::Shot(const std::filesystem::path& file) {
    const Screenshot shot = Screenshot::Take(options_.size.value_or(Screen::size()));
    shot.Save(file);
    drawCalls_ = shot.drawCalls;
}

}  // namespace app

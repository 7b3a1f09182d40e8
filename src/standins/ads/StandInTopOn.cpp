/*
 * Translates between TopOn's calls and the shared supply, and raises the resulting events on
 * another thread. The supply's callbacks build on an event made at the time of the call, and Raise
 * posts a copy of it, so listeners must not expect the game's thread. Readiness, in contrast, is
 * answered directly to the caller.
 */
#include "standins/ads/StandInTopOn.h"

#include "standins/OtherThread.h"

namespace standins {
namespace {

constexpr const char* kTopOnName = "TopOn";

// The posted work owns its event but only refers to the signal, which must exist until that work
// has run.
void Raise(const TopOnAdEvents::AdSignal& signal, TopOnAdEvent event) {
    OtherThread::Post([&signal, event = std::move(event)] { signal(event); });
}

// Takes the event by value, so the caller's copy stays free of the error.
TopOnAdEvent Failure(TopOnAdEvent event, std::string code, std::string message) {
    event.errorCode = std::move(code);
    event.errorMessage = std::move(message);
    return event;
}

}  // namespace

StandInTopOn::~StandInTopOn() {
    // Posted work may still refer to this network's signals, so the other thread is caught up with
    // before the base class is torn down.
    OtherThread::CatchUp();
}

void StandInTopOn::RequestUserLocation(std::function<void(int location)> answer) {
    // The answer also runs on the other thread, not within this call.
    OtherThread::Post([answer = std::move(answer)] { answer(kLocationOutsideEu); });
}

void StandInTopOn::OpenDebugger() {
    supply_->ListLoaded(kTopOnName);
}

TopOnAdEvent StandInTopOn::EventOf(const AdUnit& unit) const {
    // Rounded as a MAX revenue is on its way back to a price, so that equal settings make a tie.
    const double price = supply_->PriceOf(unit) / kShowingsPerEcpm * kShowingsPerEcpm;
    // Units that earn nothing, app-open ones included, are reported as interstitials.
    return {.placementId = unit.id,
            .source = {.adsource_price = price,
                       .adunit_id = unit.id,
                       .adunit_format = unit.rewards() ? "RewardedVideo" : "Interstitial"}};
}

void StandInTopOn::Load(AdFormat format, const std::string& placementId, const TextMap& /*extras*/) {
    const AdUnit unit{kTopOnName, format, placementId};
    supply_->Load(unit, [&on = events(format), event = EventOf(unit)](bool filled) {
        if (!filled) return Raise(on.loadFailed, Failure(event, "no-fill", "No source has an ad."));
        // The source's fill is posted before the load that it leads to.
        Raise(on.sourceFilled, event);
        Raise(on.loaded, event);
    });
}

bool StandInTopOn::IsReady(AdFormat format, const std::string& placementId) {
    return supply_->IsReady({kTopOnName, format, placementId});
}

void StandInTopOn::Show(AdFormat format, const std::string& placementId) {
    const AdUnit unit{kTopOnName, format, placementId};
    const TopOnAdEvent event = EventOf(unit);
    const TopOnAdEvents& on = events(format);
    const bool video = unit.rewards();
    // Rewarding units have their own signals for failure and start; `closed` is common to both
    // kinds.
    const auto failed = [&on, event, video] {
        Raise(video ? on.videoFailed : on.showFailed, Failure(event, "display-fails", "The ad cannot be displayed."));
    };
    const auto displayed = [&on, event, video] { Raise(video ? on.videoStarted : on.shown, event); };
    const auto closed = [&on, event](bool earned) {
        // The end of the video and the reward are posted ahead of the close, and only if the
        // reward was earned.
        if (earned) {
            Raise(on.videoEnded, event);
            Raise(on.reward, event);
        }
        Raise(on.closed, event);
    };
    supply_->Show(unit, {failed, displayed, closed});
}

}  // namespace standins

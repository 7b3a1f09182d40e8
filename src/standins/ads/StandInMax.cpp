/*
 * Translates between MAX's calls and the shared supply. A call names its unit under the "MAX"
 * network, and the supply's later answer is raised on the events of that unit's format, with ad
 * details fixed at the time of the call.
 */
#include "standins/ads/StandInMax.h"

namespace standins {
namespace {

constexpr const char* kMaxName = "MAX";
constexpr const char* kSource = "StandIn";
/// In the order of `AdFormat`.
constexpr std::array<const char*, kAdFormatCount> kFormatWords{"REWARDED",       "INTER",  "APPOPEN",
                                                               "REWARDED_INTER", "BANNER", "MREC"};

}  // namespace

Task<> StandInMax::AnnounceStart() {
    // A frame passes first, so that `started` is not raised from inside Start.
    co_await NextFrame();
    started();
}

void StandInMax::OpenDebugger() {
    supply_->ListLoaded(kMaxName);
}

// The supply prices by eCPM, while this revenue is that of a single showing, hence the division.
MaxAdInfo StandInMax::InfoOf(const AdUnit& unit) const {
    return {.unitId = unit.id,
            .format = kFormatWords[static_cast<std::size_t>(unit.format)],
            .networkName = kSource,
            .revenue = supply_->PriceOf(unit) / kShowingsPerEcpm};
}

void StandInMax::Load(AdFormat format, const std::string& unitId) {
    const AdUnit unit{kMaxName, format, unitId};
    // The events are captured by reference and must still exist when the answer comes; the info is
    // a copy.
    supply_->Load(unit, [&on = events(format), info = InfoOf(unit)](bool filled) {
        filled ? on.loaded(info.unitId, info) : on.loadFailed(info.unitId, "NoFill");
    });
}

bool StandInMax::IsReady(AdFormat format, const std::string& unitId) {
    return supply_->IsReady({kMaxName, format, unitId});
}

void StandInMax::Show(AdFormat format, const std::string& unitId, const std::string& /*customData*/) {
    const AdUnit unit{kMaxName, format, unitId};
    const MaxAdInfo info = InfoOf(unit);
    const MaxAdEvents& on = events(format);
    const auto failed = [&on, info] { on.displayFailed(info.unitId, "DisplayFailed"); };
    // Revenue is reported on display, so an ad closed before its reward is earned has still paid.
    const auto displayed = [&on, info] {
        on.displayed(info.unitId, info);
        on.revenuePaid(info.unitId, info);
    };
    const auto closed = [&on, info](bool earned) {
        // The reward goes out before the close, so a listener that settles up on `hidden` already
        // knows of it.
        if (earned) on.rewardReceived(info.unitId, info);
        on.hidden(info.unitId, info);
    };
    supply_->Show(unit, {failed, displayed, closed});
}

}  // namespace standins

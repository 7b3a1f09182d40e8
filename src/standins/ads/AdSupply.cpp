#include "standins/ads/AdSupply.h"

#include <fmt/ranges.h>

#include "engine/core/Clock.h"
#include "server/manager/Prompts.h"

namespace standins {
namespace {

/// The rewarded ad pays best, so that a rewarded request shows one unless the settings say otherwise.
double UsualPrice(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return 12;
        case AdFormat::Interstitial:
        case AdFormat::RewardedInterstitial:
            return 6;
        default:
            return 2;
    }
}

}  // namespace

const AdUnitSettings& AdSupply::SettingsOf(const AdUnit& unit) const {
    static const AdUnitSettings kUsual;
    const auto found = settings_.find(unit.id);
    return found == settings_.end() ? kUsual : found->second;
}

double AdSupply::PriceOf(const AdUnit& unit) const {
    return SettingsOf(unit).price.value_or(UsualPrice(unit.format));
}

Task<> AdSupply::Load(AdUnit unit, std::function<void(bool filled)> answer) {
    co_await RealSeconds(kLoadSeconds);
    const bool filled = SettingsOf(unit).outcome != AdUnitSettings::kNoFill;
    if (filled) loaded_.insert(unit);
    answer(filled);
}

bool AdSupply::IsReady(const AdUnit& unit) const {
    if (!loaded_.contains(unit)) return false;
    if (unit.format != AdFormat::AppOpen) return true;
    return !showing_ && (!lastClose_ || Clock::UtcMilliseconds() - *lastClose_ >= kAppOpenRestMilliseconds);
}

Task<> AdSupply::Show(AdUnit unit, ShowEvents events) {
    if (unit.format == AdFormat::Banner || unit.format == AdFormat::MRec) co_return;
    // An app-open ad is asked for while the game is being told that it resumes, when it cannot be paused again.
    co_await EndOfFrame();
    if (showing_ || !IsReady(unit)) co_return events.failed();
    // An ad is spent by the attempt to show it, as a network's is, so that a broken one is not offered for ever.
    loaded_.erase(unit);
    if (SettingsOf(unit).outcome == AdUnitSettings::kDisplayFails) co_return events.failed();

    showing_ = true;
    Object& screen = screen_->Clone();
    screen.KeepAcrossScenes();
    screen.Add<StandInAd>(unit, PriceOf(unit), [this, closed = events.closed](bool earned) {
        showing_ = false;
        lastClose_ = Clock::UtcMilliseconds();
        ReportClose(closed, earned);
    });
    events.displayed();
}

Task<> AdSupply::ReportClose(std::function<void(bool)> closed, bool earned) {
    // By then the game has resumed, so that the windows which follow open in a running game.
    co_await EndOfFrame();
    closed(earned);
}

void AdSupply::ListLoaded(const std::string& network) const {
    std::vector<std::string> ids;
    for (const AdUnit& unit : loaded_) {
        if (unit.network == network) ids.push_back(unit.id);
    }
    Prompts::Toast(fmt::format("{}: [{}]", network, fmt::join(ids, ", ")));
}

}  // namespace standins

#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "engine/core/Object.h"
#include "standins/ads/AdUnitSettings.h"
#include "standins/ads/StandInAd.h"

namespace standins {

/// The one source of ads behind both networks' stand-ins. Any unit fills, unless its settings say otherwise.
/// It answers on the game's thread, never from inside the call, and must outlive the frame loop.
class AdSupply {
public:
    static constexpr float kLoadSeconds = 0.1f;
    /// No app-open ad is ready for this long after another ad, or the return from each one would bring it.
    static constexpr std::int64_t kAppOpenRestMilliseconds = 60'000;

    /// Either `failed` is called, or the other two.
    struct ShowEvents {
        std::function<void()> failed;
        std::function<void()> displayed;
        std::function<void(bool earned)> closed;
    };

    /// `screen` is the template of a `StandInAd`'s object.
    AdSupply(AdSettings settings, Ref<Object> screen) : settings_(std::move(settings)), screen_(std::move(screen)) {}

    /// An eCPM.
    double PriceOf(const AdUnit& unit) const;
    Task<> Load(AdUnit unit, std::function<void(bool filled)> answer);
    bool IsReady(const AdUnit& unit) const;
    /// Banners and MRECs are never drawn: for them nothing happens.
    Task<> Show(AdUnit unit, ShowEvents events);
    /// Tells the player which of the network's units are loaded.
    void ListLoaded(const std::string& network) const;

private:
    const AdUnitSettings& SettingsOf(const AdUnit& unit) const;
    static Task<> ReportClose(std::function<void(bool)> closed, bool earned);

    AdSettings settings_;
    Ref<Object> screen_;
    std::set<AdUnit> loaded_;
    bool showing_ = false;
    /// On the wall clock, which also runs while the game is minimised.
    std::optional<std::int64_t> lastClose_;
};

}  // namespace standins

#pragma once

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdFormat.h"
#include "standins/Floor.h"

namespace standins {

/// One network's ad slot.
struct AdUnit {
    std::string network;
    AdFormat format = AdFormat::Rewarded;
    std::string id;

    bool rewards() const { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }
    auto operator<=>(const AdUnit&) const = default;
};

/// The screen that takes the place of an ad. Like one, it pauses the game under it; frames go on, so the board is held.
///
/// It finds its parts by name: the button "btnClose", the texts "txtNetwork", "txtFormat", "txtPrice" and "txtStatus",
/// and the filled image "countdown", whose parent is hidden for an ad that earns nothing.
class StandInAd : public Behaviour<StandInAd> {
public:
    static constexpr float kCountdownSeconds = 3;

    /// Hears whether the reward was earned, just before the game resumes.
    using OnClosed = std::function<void(bool earned)>;

    StandInAd(AdUnit unit, double price, OnClosed onClosed)
        : unit_(std::move(unit)), price_(price), onClosed_(std::move(onClosed)) {}

    void Close();

private:
    void Wake() override;
    void OnFrame() override;

    void ShowCountdown();

    AdUnit unit_;
    double price_;
    OnClosed onClosed_;
    float secondsLeft_ = kCountdownSeconds;
    /// As `txtStatus` shows them.
    int wholeSecondsLeft_ = -1;
    Ref<Text> status_;
    Ref<Image> countdown_;
};

}  // namespace standins

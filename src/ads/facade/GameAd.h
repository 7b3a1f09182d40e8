#pragma once

#include "ads/choice/RewardedRequest.h"
#include "engine/core/Task.h"

namespace ads {

/// How the game's screens ask for ads.
class GameAd {
public:
    /// Yes once the red bag that holds this request's grant has closed, or as the ad ends while earning is off; no if
    /// no reward came of it. `earning` is what the screen earns, in the words of `EarningsPort`: it is paid as the
    /// grant comes, so that neither a kill nor another request can take it.
    static Task<bool> ShowAd(std::string earning = {});
    /// See `IDrennicRPWrapper::ShowReward`.
    static void ShowAd(CoinsChangedCallback callBack);
    /// For a declined offer: every second one in a row brings a plain interstitial.
    static void ShowInterAd();
    static bool EarningSwitch();

    static void ShowBannerAd() { DelayShow(kBannerDelaySeconds); }
    /// Shows the banner after `delayTime` seconds.
    static Task<> DelayShow(float delayTime);
    static void DestroyBanner();
    /// The app-open ad shows by itself, on a return to the game.
    static void ShowOpenAd() {}

private:
    static constexpr float kBannerDelaySeconds = 10;

    static void Ask(std::shared_ptr<RewardedRequest> request);
};

}  // namespace ads

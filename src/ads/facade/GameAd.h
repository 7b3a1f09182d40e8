#pragma once

#include "ads/facade/Callbacks.h"
#include "engine/core/Task.h"

namespace ads {

/// How the game's screens ask for ads.
class GameAd {
public:
    /// Yes once the red bag has closed, or as the ad ends while earning is off; no if no reward came of it. Only the
    /// newest request is answered: whoever awaits an earlier one ends.
    static Task<bool> ShowAd();
    /// See `IDrennicRPWrapper::ShowReward`.
    static void ShowAd(CoinsChangedCallback callBack);
    /// For a declined offer: every second one in a row brings a plain interstitial.
    static void ShowInterAd();
    static bool EarningSwitch();
    /// Lets the facade's game callback answer `ShowAd`.
    static void AddGameAdEndListener();

    static void ShowBannerAd() { DelayShow(kBannerDelaySeconds); }
    /// Shows the banner after `delayTime` seconds.
    static Task<> DelayShow(float delayTime);
    static void DestroyBanner();
    /// The app-open ad shows by itself, on a return to the game.
    static void ShowOpenAd() {}

private:
    static constexpr float kBannerDelaySeconds = 10;

    static CompletionSource<bool>& adSource();

    static inline bool isListener_ = false;
};

}  // namespace ads

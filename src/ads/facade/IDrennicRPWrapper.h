#pragma once

#include "ads/facade/Callbacks.h"

namespace ads {

enum class E_ChannelId { ForceArChannel, ForceIdChannel };
enum class E_NativeSizeType { Small, Middle, Big };
enum class E_FirstWithdrawState { RecommendGame, FirstWithdraw };

/// What the game may ask of the ad mediation.
class IDrennicRPWrapper {
public:
    virtual ~IDrennicRPWrapper() = default;

    virtual void Init() = 0;
    /// `callBack` may be empty. It hears of a failure, or of the grant before its popup opens; while earning is off it
    /// hears of no success. A request with a callback is told of its end through that alone, and one without through
    /// the game callback.
    virtual void ShowReward(bool isReward, CoinsChangedCallback callBack) = 0;
    virtual void ShowRewardInterAd() = 0;
    /// A plain interstitial: it earns nothing and answers nobody.
    virtual void ShowInterAd() = 0;
    virtual void ShowBanner() = 0;
    virtual void CloseBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowMRecAds() = 0;
    virtual void HideMRec() = 0;
    virtual void DestroyMRec() = 0;
    /// Cash earning is on.
    virtual bool EarningSwitch() = 0;
};

}  // namespace ads

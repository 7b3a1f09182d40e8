#pragma once

#include <cstdint>

#include "ads/BuiltInAdIds.h"
#include "ads/facade/Callbacks.h"
#include "foundation/singletons/SingletonComponent.h"

namespace ads {

/// Keeps the place of the Bigo network, which this build does not carry: it only knows its ids.
class BigoAdManager : public SingletonComponent<BigoAdManager> {
public:
    static inline VoidCallback onNormalVideoCallback;

    /// Takes the saved strategy's app id, if it names one.
    void Init();
    void InitBigoAdSdk() {}
    void SetUserConsent() {}
    void InitAd() {}
    void NotifyWin(double /*secPrice*/, const std::string& /*secBidder*/, bool /*adType*/) {}

    std::string app_id = BuiltInAdIds::Current().bigoApp;
    std::string SLOT_INTERSTITIAL = BuiltInAdIds::Current().bigoInterstitialSlot;
    std::string SLOT_REWARD_VIDEO = BuiltInAdIds::Current().bigoRewardedSlot;
    std::int64_t rewardLongNowStart = 0;
    std::int64_t rewardLongNowClose = 0;
    std::string rewardPlacement;
    bool isLoadReward = true;
    bool isLoadInter = false;
    bool isGetInterReward = false;
};

}  // namespace ads

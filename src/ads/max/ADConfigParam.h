#pragma once

#include <string>

#include "ads/BuiltInAdIds.h"
#include "foundation/singletons/SingletonComponent.h"

namespace ads {

/// The MAX unit id that the next show of each format uses.
class ADConfigParam : public SingletonComponent<ADConfigParam> {
public:
    // The game has no units of these two formats.
    static constexpr const char* RewardedInterstitialAdUnitId = "ENTER_ANDROID_RewardedInterstitial_AD_UNIT_ID_HERE";
    static constexpr const char* MRecAdUnitId = "ENTER_ANDROID_MREC_AD_UNIT_ID_HERE";

    std::string AppOpenUnitId = BuiltInAdIds::Current().maxAppOpenUnit;
    std::string CurrentInterstitialAdUnitId;
    std::string CurrentRewardedAdUnitId;
    std::string CurrentBannerAdUnitId;
};

}  // namespace ads

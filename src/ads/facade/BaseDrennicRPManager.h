/*
 * Implements the ad facade with no network behind it: a rewarded request is answered from
 * `isSuccess`, and the other formats log or do nothing.
 */
#pragma once

#include "ads/facade/FacadeHooks.h"
#include "ads/facade/IDrennicRPWrapper.h"
#include "foundation/singletons/SingletonComponent.h"

namespace ads {

/// A facade without networks: it shows nothing, and answers each rewarded request at once with `isSuccess`.
class BaseDrennicRPManager : public SingletonComponent<BaseDrennicRPManager>,
                             public IDrennicRPWrapper,
                             public FacadeHooks {
public:
    void ShowReward(bool isReward, CoinsChangedCallback callBack) override;
    void ShowInterAd() override;
    void ShowBanner() override;
    void CloseBanner() override;
    // Earning counts as on here whatever the saved strategy says.
    bool EarningSwitch() override { return true; }

    void Init() override {}
    void MaxInitOpenAd() {}
    void IronSourceSDKInit() {}
    void ShowRewardInterAd() override {}
    void DestroyBanner() override {}
    void ShowMRecAds() override {}
    void HideMRec() override {}
    void DestroyMRec() override {}

    OneStrParamCallback loginCallback;
    // Set it to false to have requests answered as failures; the response data is default-made
    // either way.
    bool isSuccess = true;
};

}  // namespace ads

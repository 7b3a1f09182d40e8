#pragma once

#include <optional>
#include <string_view>

#include "ads/choice/RewardedRequest.h"
#include "ads/facade/FacadeHooks.h"
#include "ads/facade/IDrennicRPWrapper.h"
#include "ads/rules/GameConfigParam.h"
#include "foundation/singletons/SingletonComponent.h"

namespace ads {

/// The facade in use. It passes everything on to `DrennicADBiddingManager`.
class DrennicRPManager : public SingletonComponent<DrennicRPManager>, public IDrennicRPWrapper, public FacadeHooks {
public:
    /// Starts both networks from the saved strategy.
    void Init() override;
    void ShowReward(bool isReward, CoinsChangedCallback callBack) override;
    /// The price choice and show for `request`.
    void ShowReward(std::shared_ptr<RewardedRequest> request);
    void ShowRewardInterAd() override;
    void ShowInterAd() override;
    void ShowBanner() override;
    void CloseBanner() override;
    /// Only hides it.
    void DestroyBanner() override;
    void ShowMRecAds() override;
    void HideMRec() override;
    void DestroyMRec() override;
    bool EarningSwitch() override;

    /// Makes `showSplashAdsCallback` run `callback`, the first time only.
    void ShowSplashAds(VoidCallback callback);
    /// Not implemented: throws `std::logic_error`.
    void AddOnReward(const TwoParamStrAndDoubleCallback& callback);
    void DebugInfo(std::string_view msg);

    OneStrParamCallback loginCallBack;
    OneStrParamCallback IbuCallBack;
    std::optional<GameConfigParam> gameConfigParam;
    bool isMaxAD = false;
};

}  // namespace ads

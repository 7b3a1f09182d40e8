#pragma once

#include <optional>
#include <string_view>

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

    void AddAdEndForGameListener(std::function<void(bool)> callback) { gameCallback = std::move(callback); }
    /// Makes `showSplashAdsCallback` run `callback`, the first time only.
    void ShowSplashAds(VoidCallback callback);
    /// Not implemented: throws `std::logic_error`.
    void AddOnReward(const TwoParamStrAndDoubleCallback& callback);
    void DebugInfo(std::string_view msg);

    /// Hears how a rewarded ad ended: yes once the red bag has closed, or at once while earning is off.
    std::function<void(bool)> gameCallback;
    OneStrParamCallback loginCallBack;
    OneStrParamCallback IbuCallBack;
    std::optional<GameConfigParam> gameConfigParam;
    bool isMaxAD = false;
};

}  // namespace ads

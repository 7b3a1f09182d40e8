#include "ads/facade/GameAd.h"

#include "ads/facade/DrennicRPManager.h"
#include "ads/rules/AdConfig.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/manager/DNGameManager.h"

namespace ads {

CompletionSource<bool>& GameAd::adSource() {
    struct Latest {
        CompletionSource<bool> source;
    };
    return Lasting<Latest>().source;
}

void GameAd::AddGameAdEndListener() {
    if (std::exchange(isListener_, true)) return;
    DrennicRPManager::Instance().gameCallback = [](bool result) {
        isListener_ = false;
        adSource().TrySetResult(result);
    };
}

Task<bool> GameAd::ShowAd() {
    AddGameAdEndListener();
    // Before the request, which may fail on the spot.
    adSource() = CompletionSource<bool>();
    const Task<bool> answer = adSource().task();
    ShowAd(nullptr);
    co_return co_await answer;
}

void GameAd::ShowAd(CoinsChangedCallback callBack) {
    DrennicRPManager::Instance().ShowReward(true, std::move(callBack));
    ThinkingAnalyticsManager::I->TrackButton_clickEvent();
    if (!std::exchange(DNGameManager::I->isEffectiveClick, true))
        ThinkingAnalyticsManager::I->TrackEffectiveClickEvent();
}

void GameAd::ShowInterAd() {
    AdConfig& rules = AdConfig::Instance();
    rules.SetPassLvNotShowADNum(rules.PassLvNotShowADNum() + 1);
    if (!rules.PassLvNeedShowRBAD()) return;
    ThinkingAnalyticsManager::I->TrackButton_click_InterstitialEvent(
        {"INTERSTITIAL", "游戏_点击不要奖励_出插屏", "金币球", DNGameManager::I->placement_idInterAd()});
    Log::Info("普通插屏接口调用");
    rules.SetPassLvNotShowADNum(0);
    DrennicRPManager::Instance().ShowInterAd();
}

bool GameAd::EarningSwitch() {
    return DrennicRPManager::Instance().EarningSwitch();
}

Task<> GameAd::DelayShow(float delayTime) {
    co_await Seconds(delayTime);
    DrennicRPManager::Instance().ShowBanner();
}

void GameAd::DestroyBanner() {
    DrennicRPManager::Instance().DestroyBanner();
}

}  // namespace ads

/*
 * Turns what the screens ask for into rewarded requests, plain interstitials and banner calls on
 * `DrennicRPManager`. Both forms of `ShowAd` meet in `Ask`, which starts the request and then
 * tracks the click. Declined offers are counted in `AdConfig`, whose rule decides when an
 * interstitial is due.
 */
#include "ads/facade/GameAd.h"

#include "ads/facade/DrennicRPManager.h"
#include "ads/rules/AdConfig.h"
#include "engine/core/Log.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/manager/DNGameManager.h"

namespace ads {

Task<bool> GameAd::ShowAd(std::string earning) {
    // The request holds the only source, so that a request dropped unanswered ends whoever awaits it.
    CompletionSource<bool> answer;
    // Taken before the source is copied into the request, since the awaiter needs the task and not
    // the source.
    Task<bool> answered = answer.task();
    Ask(std::make_shared<RewardedRequest>(std::move(earning), nullptr,
                                          [answer](bool result) { answer.TrySetResult(result); }));
    return answered;
}

void GameAd::ShowAd(CoinsChangedCallback callBack) {
    Ask(std::make_shared<RewardedRequest>("", std::move(callBack), nullptr));
}

void GameAd::Ask(std::shared_ptr<RewardedRequest> request) {
    DrennicRPManager::Instance().ShowReward(std::move(request));
    ThinkingAnalyticsManager::I->TrackButton_clickEvent();
    // Tracks the first click after the flag was lowered, which a rewarded display or its failure
    // does; further clicks until then are not effective ones.
    if (!std::exchange(DNGameManager::I->isEffectiveClick, true))
        ThinkingAnalyticsManager::I->TrackEffectiveClickEvent();
}

void GameAd::ShowInterAd() {
    AdConfig& rules = AdConfig::Instance();
    // Counted before the rule is asked, so that this decline is part of the answer.
    rules.SetPassLvNotShowADNum(rules.PassLvNotShowADNum() + 1);
    if (!rules.PassLvNeedShowRBAD()) return;
    ThinkingAnalyticsManager::I->TrackButton_click_InterstitialEvent(
        {"INTERSTITIAL", "游戏_点击不要奖励_出插屏", "金币球", DNGameManager::I->placement_idInterAd()});
    Log::Info("普通插屏接口调用");
    // The row starts again even if the interstitial then fails to appear.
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

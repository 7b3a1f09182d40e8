/*
 * Runs a popup that offers a rewarded ad. Opening it plays the entrance and reports the offer to
 * analytics. Clicks come back as "OnBtnClick" messages and are told apart by the button object's
 * name: accepting waits for the ad's outcome in a coroutine, while declining asks for an
 * interstitial and closes at once.
 */
#include "ads/windows/UIPopBoxAd.h"

#include "ads/facade/AdEarnings.h"
#include "ads/facade/GameAd.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/SceneObjectExtension.h"
#include "framework/windows/TransformExtension.h"
#include "kit/popups/UIPopAnimate.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/manager/DNGameManager.h"

namespace ads {

void UIPopBoxAd::Wake() {
    TransformExtension::AddBtnListener(object());
}

bool UIPopBoxAd::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &UIPopBoxAd::OnBtnClick);
}

void UIPopBoxAd::Open() {
    AudioManager::Instance().Play("openBox");
    object().Get<UIPopAnimate>()->PopStart();
    psCircle->PlayOnce(psCircle->object().position());
    SceneObjectExtension::DelayShow(goClose, kCloseDelaySeconds);
    // Reading the placement computes the prices, which also settles the interstitial that a decline brings.
    ThinkingAnalyticsManager::I->TrackButton_showEvent(
        {"REWARDED_VIDEO", "游戏_金币球", "金币球", DNGameManager::I->placement_idRewardAd()});
}

void UIPopBoxAd::Close() {
    object().Get<UIPopAnimate>()->PopEnd();
}

void UIPopBoxAd::OnBtnClick(Ref<Button> btn) {
    AudioManager::Instance().Play(E_AudioType::Click);
    // These names must match the objects in the window. A button with another name only makes the
    // click sound.
    if (btn->object().name == "btnAd") {
        // The task is not awaited, so this handler returns while the ad is still running.
        WatchAd();
    } else if (btn->object().name == "btnNo") {
        GameAd::ShowInterAd();
        Close();
    }
}

Task<> UIPopBoxAd::WatchAd() {
    if (co_await GameAd::ShowAd(AdEarnings::kOffers)) Close();
}

}  // namespace ads

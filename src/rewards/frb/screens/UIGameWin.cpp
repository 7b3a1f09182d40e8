/*
 * Runs the end of a won level. `Open` keeps the caller's action, draws a grant and offers it, with
 * the buttons held back for a moment and a banner below. Taps lead to `Close` at once or, for the
 * ad, after a granted claim. `Close` takes the banner down, hides the window and only then runs
 * the action.
 */
#include "rewards/frb/screens/UIGameWin.h"

#include "ads/facade/DrennicSDKManager.h"
#include "ads/rules/AdConfig.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/i18n/I18N.h"
#include "framework/audio/AudioManager.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "framework/windows/UIManager.h"
#include "kit/index/UISwitchChild.h"
#include "kit/numbers/UIRollNumber.h"
#include "rewards/fly/DNRpCtr.h"
#include "rewards/frb/account/FRBAccountManager.h"
#include "server/analytics/GameDotManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

constexpr int kOfferButtons = 1;
constexpr float kButtonDelay = 1;

// The answer's own message comes first; the general text serves when there is no answer or its
// message is empty.
void TellFailure(const std::optional<RewardResponseData>& answer) {
    const bool explained = answer && !answer->notice.msg.empty();
    UIRBTipsCtr::I->ShowMsg(explained ? answer->notice.msg : I18N::GetValue("ad_load_failed"));
}

}  // namespace

void UIGameWin::Wake() {
    UIManager::AddBtnListener(object());
}

bool UIGameWin::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &UIGameWin::OnBtnClick);
}

void UIGameWin::Open(std::function<void()> func) {
    AdConfig::Instance().SetNowPassLvNeedFailNum(0);
    m_func = std::move(func);
    OfferGrant();

    btnNode->SetIndex(kOfferButtons);
    const Ref<Object> buttons = btnNode->object();
    buttons->SetActive(false);
    // The callback holds its own copy of the reference, since the local one is gone by the time it
    // runs.
    Sequence(buttons).AppendInterval(kButtonDelay).AppendCallback([buttons] { buttons->SetActive(true); });

    AudioManager::Instance().Play("level_win");
    ThinkingAnalyticsManager::I->TrackButton_showEvent({
        .ad_type = "REWARDED_VIDEO",
        .ad_position = "通关_关卡奖励",
        .ad_position_type = "通关",
        .placement_id = DNGameManager::I->placement_idRewardAd(),
    });
    DrennicSDKManager::Instance().ShowBanner();
}

void UIGameWin::OfferGrant() {
    FRBAccountManager& account = FRBAccountManager::I();
    const int grant = account.GetValue(E_FRBTrendValue::Normal);
    // The same amount goes to the account with its type, to the rolling text and to `curNumber`,
    // which `UIRBGainRedBag` adds to its own sum. Change them together, or the windows disagree.
    account.storageFRBNum = grant;
    account.storageFRBType = E_FRBTrendValue::Normal;
    fRBText->ScrollTo(static_cast<float>(grant));
    DNGameManager::I->curNumber = grant;
}

void UIGameWin::OnBtnClick(Ref<Object> button) {
    if (button->name == "btnClose") {
        AdConfig& rules = AdConfig::Instance();
        // Counts the wins left by `btnClose`. A tap on the ad button sets the count back to 0,
        // even if the ad then fails.
        rules.SetPassLvNotShowADNum(rules.PassLvNotShowADNum() + 1);
        Close(false);
    } else if (button->name == "btnADGain") {
        DNRpCtr::I->GetPosition({});
        ClickBtnADGain();
    } else if (button->name == "btnGain") {
        ClickBtnGain();
    }
}

void UIGameWin::ClickBtnADGain() {
    AdConfig::Instance().SetPassLvNotShowADNum(0);
    GameDotManager::I().CustomerEvent(GameDot::LevelCompleteRBAd, "1");
    Log::Info("视频奖励按钮");
    DrennicSDKManager::Instance().ShowReward(true, [window = self()](bool granted, const auto& answer) {
        if (!granted) return TellFailure(answer);
        // The answer may come after the window is gone, hence the test.
        if (window) window->Close(false);
    });
    ThinkingAnalyticsManager::I->TrackButton_clickEvent();
}

void UIGameWin::Close(bool /*isAd*/) {
    DrennicSDKManager::Instance().DestroyBanner();
    // Hidden before the action runs; the other way round, an action that opens the window again
    // would have it hidden at once.
    object().SetActive(false);
    // A copy is run, since the action may well open this window again with another.
    if (const auto action = m_func) action();
}

}  // namespace rewards

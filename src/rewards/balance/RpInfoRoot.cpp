/*
 * Keeps the panel's coin total level with the saved account and plays the gain effects when it has
 * grown. While enabled it answers two global events; the frame loop follows the currency code and,
 * once the account's tutorial is done, times the withdraw tip. Until then `RequestWithDrawState`
 * may open that tutorial, so the two take turns on one account flag. What can be withdrawn is read
 * through `OfferingProvider`.
 */
#include "rewards/balance/RpInfoRoot.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "framework/windows/UIManager.h"
#include "rewards/balance/OfferingProvider.h"
#include "rewards/balance/UIGuideTutorial.h"
#include "rewards/balance/WithdrawTips.h"
#include "rewards/cashout/UIRBWithdrawCash.h"
#include "rewards/fly/DNRpCtr.h"
#include "rewards/fly/RBBhvParticle.h"
#include "rewards/fly/UIFlyTipRoot.h"
#include "server/DNEvents.h"
#include "server/account/DNDataManager.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

constexpr float kTipSeconds = 10;
constexpr double kGreatestGain = std::numeric_limits<int>::max();

}  // namespace

void RpInfoRoot::OnEnable() {
    GlobalEvent::AddListener(DNEvents::OnFreshRealMoneyNum, this, &RpInfoRoot::RefreshRedBagNum);
    GlobalEvent::AddListener(DNEvents::RequestWithDrawState, this, &RpInfoRoot::RequestWithDrawState);
    // Coins may have arrived while the result of a game hid the panel.
    if (hasStarted_) RefreshRedBagNum();
}

void RpInfoRoot::OnDisable() {
    GlobalEvent::RemoveListener(DNEvents::OnFreshRealMoneyNum, this, &RpInfoRoot::RefreshRedBagNum);
    GlobalEvent::RemoveListener(DNEvents::RequestWithDrawState, this, &RpInfoRoot::RequestWithDrawState);
}

void RpInfoRoot::Start() {
    // `OnEnable` skips its refresh while this is false, so the first one happens below, after the
    // fly target has been handed over.
    hasStarted_ = true;
    DNRpCtr::I->trsRedBagRoot = trsFRedBagRoot;
    UIManager::AddBtnListener(object());
    Log::Info("tixian{}", ToText(DNGameManager::I->earningSwitch));
    RefreshRedBagNum();
    RequestWithDrawState();
    ShowCurrency();
}

void RpInfoRoot::OnFrame() {
    ShowCurrency();
    if (DNDataManager::Instance().IsTutorial_WithDraw()) RunTipTimer();
}

bool RpInfoRoot::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &RpInfoRoot::OnBtnClick);
}

void RpInfoRoot::OnBtnClick(Ref<Object> trsTarget) {
    if (trsTarget->name == "btnWithdraw") UIManager::Instance->OpenWindow<UIRBWithdrawCash>(false)->Open({}, {});
}

// The login, the start-up and the cash-out window all change the currency, and none of them announces it.
void RpInfoRoot::ShowCurrency() {
    const std::string& currency = DNGameManager::I->currencyCode;
    // This runs every frame, so the text is set only when the code differs.
    if (moneyStyleTex->text() != currency) moneyStyleTex->SetText(currency);
}

void RpInfoRoot::RefreshRedBagNum() {
    object().SetActive(true);
    const DNDataManager& account = DNDataManager::Instance();
    const int coins = account.udCoin();
    // The shown total starts at 0, so the first refresh plays a gain of the whole balance. Later,
    // 100 shown and 150 saved play a gain of 50. A fall changes the number without effects.
    if (redbagNum < coins) EffectGainRedBag(static_cast<int>(std::min(coins - redbagNum, kGreatestGain)));
    redbagNum = coins;
    txtFRB->SetText(DNGameManager::I->isMap
                        ? FormatText("{0}≈{1} {2}", coins, account.udAmount(), DNGameManager::I->currencyCode)
                        : ToText(coins));
}

void RpInfoRoot::EffectGainRedBag(int dirtyValue) {
    goMoneyBomb->Get<RBBhvParticle>()->Play("");
    goFlyTipRoot->Get<UIFlyTipRoot>()->Fly(dirtyValue);
}

bool RpInfoRoot::CheckWithdrawalInfoResponseData() {
    return !OfferingProvider(DNGameManager::I->withdrawalInfoResponseData);
}

void RpInfoRoot::RequestWithDrawState() {
    const PaymentProviders* provider = OfferingProvider(DNGameManager::I->withdrawalInfoResponseData);
    if (!isRefWithdraw || !provider) return;
    const DNDataManager& account = DNDataManager::Instance();
    // A provider that is not null has at least one amount, so `front` exists. With 800 coins and a
    // first amount of 1000 nothing opens.
    if (account.udCoin() < provider->items.front().coin || account.IsTutorial_WithDraw()) return;
    UIManager::Instance->OpenWindow<UIGuideTutorial>(true)->Open(UIGuideTutorial::kPanelStep);
}

void RpInfoRoot::RunTipTimer() {
    if (!DNGameManager::I->earningSwitch || CheckWithdrawalInfoResponseData()) return goWithdrawTip->SetActive(false);
    // `time` and `index` start at 0, so the first pass goes straight on and makes `index` 1, which
    // hides the tip. Some ten seconds later it becomes 2 and the tip shows.
    if (time > 0) {
        time -= Clock::delta();
        return;
    }
    time = kTipSeconds;
    goWithdrawTip->SetActive(++index % 2 == 0);
    // Comes after the activation, since `Init` calls `Close` when no amount has times left.
    goWithdrawTip->Get<WithdrawTips>()->Init();
}

}  // namespace rewards

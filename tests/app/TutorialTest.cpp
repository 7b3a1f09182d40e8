/*
 * Leads a player through the withdrawal tutorial, from the first hint on the board to a sent form,
 * and checks the tip that follows it. Money is earned in an earlier launch or set directly on the
 * account, and events tell the screens to read it again. The tutorial lays its own buttons over
 * the real ones, so positions are compared as well as texts. Several tests break the path on
 * purpose, with a lost server, a spent amount or too little money, and demand a way out.
 */
#include "engine/culture/FormatText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/i18n/I18N.h"
#include "rewards/balance/UIGuideTutorial.h"
#include "server/DNEvents.h"
#include "server/manager/DNGameManager.h"
#include "tests/app/support/RewardFixture.h"

namespace app {
namespace {

class Tutorial : public RewardFixture {
protected:
    /// Earns the first amount in an earlier launch, so that this one begins with the first step.
    void LaunchToFirstStep() {
        // The amount is earned in another launch and has to reach this one through what was saved.
        InEarlierLaunch([this] {
            LaunchToBoard();
            EarnAtLeast(kFirstPrice);
        });
        Launch();
        Play("until btnGuide; wait 0.5");
    }
    // Expects the tap that opens the form to have been made already, and returns with the success
    // window showing.
    void SendForm() {
        Play(
            "until UIRBWithdraw; wait 0.5; tap accountNo; type 11987654321; tap fullName; type Ana Lima;"
            "tap documentId; type 12345678901; tap btnSend; until UIWithdrawSuccess; wait 0.5");
    }
    // Adds the distance between the centres to the difference in size, so a copy that is well
    // centred but too large fails too. Offsets of 0.3 in both make 0.6, which is over the limit.
    static void ExpectOver(std::string_view copy, std::string_view real) {
        const Rect a = At(copy).Get<RectTransform>()->screenBounds();
        const Rect b = At(real).Get<RectTransform>()->screenBounds();
        EXPECT_LT(glm::distance(a.center(), b.center()) + glm::distance(a.size, b.size), 0.5f) << copy;
    }
    // Hands out the manager's own data and not a copy, so that a test can change what the game
    // reads. The server's answer must have arrived first.
    static WithdrawalInfoData& info() { return *DNGameManager::I->withdrawalInfoResponseData->data; }
};

class TutorialOnAScreen : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(TutorialOnAScreen, LeadsOverTheRealControlsToAFirstWithdrawal) {
    // Must come before the launch, which uses the size.
    options.size = {1080, GetParam()};
    LaunchToFirstStep();
    // EarnAtLeast may bring more than the price, so the sum is read here and the payment is
    // checked against it.
    const int earned = account().udCoin();
    ExpectOver("btnGuide", "RpInfoRoot/btnWithdraw");
    Play("tap btnGuide; until finger_RBWithdraw; wait 0.5");
    ExpectOver("goCur", "UIRBWithdrawCash/goContent_trans/0");
    // The second step waits for the first: the button to withdraw appears once an amount has been
    // chosen.
    EXPECT_FALSE(Shown("withdrawBtn"));
    Play("tap goCur; gone finger_RBWithdraw 0.1");
    ExpectOver("withdrawBtn", "btnWithdrawCash");
    Play("tap withdrawBtn; gone UIGuideTutorial 0.1");
    // The tutorial counts as seen from this tap on, before the form has been sent.
    EXPECT_TRUE(account().IsTutorial_WithDraw());
    SendForm();
    EXPECT_EQ(account().udCoin(), earned - kFirstPrice);
    EXPECT_FALSE(Shown("UIGuideTutorial"));
}

INSTANTIATE_TEST_SUITE_P(Heights, TutorialOnAScreen, testing::Values(1920, 2400));

TEST_F(Tutorial, HasAWayOutWhileTheServerIsDown) {
    LaunchToFirstStep();
    LoseServer();
    // The second time, the cash-out window has been faded out before.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play("tap btnGuide; wait 2");
        EXPECT_EQ(At("UIRBWithdrawCash").Get<CanvasGroup>()->alpha(), 1);
        Play("tap UIRBWithdrawCash/BtnClose; gone UIRBWithdrawCash");
    }
    // The drop at the end proves that the board takes input again.
    Play("tap UIGuideTutorial/btnClose; gone UIGuideTutorial 0.1; drop 0.5");
}

TEST_F(Tutorial, KeepsItsViewForAnUnknownStepAndItsWayOutUnderTheMask) {
    LaunchToFirstStep();
    auto& tutorial = *At("UIGuideTutorial").Get<UIGuideTutorial>();
    // Step 7 is unknown to the tutorial, which must keep the view it has.
    tutorial.DoGuideAni(7);
    // With the second argument false the mask lies over a button that stays; with true the button
    // goes, but the way out must still work.
    tutorial.ShowMask(true, false);
    EXPECT_TRUE(Shown("btnGuide") && Shown("UIGuideTutorial/mask"));
    tutorial.ShowMask(true, true);
    EXPECT_FALSE(Shown("btnGuide"));
    Play("tap UIGuideTutorial/btnClose; gone UIGuideTutorial 0.1");
}

TEST_F(Tutorial, HasAWayOutOfAFirstAmountThatIsUsedUp) {
    LaunchToBoard();
    // Twice the price, so that enough coins are left after the first withdrawal. The refusal below
    // is then about the count and not about the coins.
    EarnAtLeast(2 * kFirstPrice);
    Play("tap btnWithdraw; until goCur; wait 0.5; tap goCur; tap withdrawBtn");
    // As on another device of the same account, which has not seen the tutorial.
    account().SetIsTutorial_WithDraw(false);
    SendForm();
    Play("tap UIWithdrawSuccess/btnClose; gone UIWithdrawSuccess; until goCur; tap withdrawBtn");
    EXPECT_EQ(TextAt("UIRBMsgTip/txtInfo"), I18N::GetValue("withdraw_count"));
    EXPECT_FALSE(account().IsTutorial_WithDraw());

    Play("tap UIGuideTutorial/btnClose");
    // The event gives the closed tutorial an occasion to come back, which it must not take.
    GlobalEvent::Dispatcher(DNEvents::ChangeCountryRefresh);
    Play("wait 1");
    EXPECT_FALSE(Shown("UIGuideTutorial"));
}

TEST_F(Tutorial, EndsWithAToastWhenTheCoinsSufficeButTheMoneyDoesNot) {
    LaunchToBoard();
    EarnAtLeast(kFirstPrice);
    Play("tap btnWithdraw; until goCur; wait 0.5; tap goCur");
    // Lowers the money and leaves the coins alone, so the two checks disagree.
    At("UIGuideTutorial").Get<UIGuideTutorial>()->withdrawalInfoResponseData1->data->udAmount = 0.1f;
    Play("tap withdrawBtn; gone UIGuideTutorial 0.1");
    EXPECT_EQ(TextAt("UIRBMsgTip/txtInfo"), I18N::GetValue("no_coins"));
    EXPECT_FALSE(Shown("UIRBWithdraw"));
    EXPECT_TRUE(account().IsTutorial_WithDraw());
}

TEST_F(Tutorial, IsFollowedByATipThatComesAndGoes) {
    LaunchToBoard();
    // 25 seconds are more than twice the tip's usual wait, so its absence is no matter of timing.
    EXPECT_FALSE(driver().WaitUntil([] { return Shown("goWithdrawTip") || Shown("UIGuideTutorial"); }, 25));

    account().SetIsTutorial_WithDraw(true);
    account().SetUdAmount(0.42f);
    // The tip comes about ten seconds after its condition is met: not yet at 9.9, but within the
    // next 0.3. The smallest amount is 0.5, so 0.42 leaves 0.08 to earn.
    Play("wait 9.9; gone goWithdrawTip 0; until goWithdrawTip 0.3");
    EXPECT_EQ(TextAt("curDifferenceMoney"), "Get another BRL 0.08");
    EXPECT_EQ(TextAt("curWithdraw"), "to withdraw BRL 0.5");

    // With the amount of 0.5 used up, the tip turns to the next one, 1. The account holds 7, and
    // the difference stops at 0 instead of falling to -6.
    info().paymentProviders[0].items[0].remainTimes = 0;
    account().SetUdAmount(7);
    GlobalEvent::Dispatcher(DNEvents::OnFreshWithdrawTips);
    EXPECT_EQ(TextAt("curDifferenceMoney"), "Get another BRL 0");
    EXPECT_EQ(TextAt("curWithdraw"), "to withdraw BRL 1");

    // The tip stays for about ten seconds and returns about ten seconds after it has gone.
    Play("wait 9.9; until goWithdrawTip 0; gone goWithdrawTip 0.3; until goWithdrawTip 10.2");
    DNGameManager::I->earningSwitch = false;
    Play("gone goWithdrawTip 0.05");
    DNGameManager::I->earningSwitch = true;
    // Taken by reference, since a copy would leave the game's items unchanged. With no amount left
    // to aim for, the tip stays away.
    for (PaymentProviderItem& item : info().paymentProviders[0].items) item.remainTimes = 0;
    EXPECT_FALSE(driver().WaitUntil([] { return Shown("goWithdrawTip"); }, 25));
}

TEST_F(Tutorial, EveryTextOnTheWayFitsInEveryLanguage) {
    const auto expectFit = [this] {
        for (const char* language : {"ZH", "ID", "PT", "RU", "EN"}) {
            I18N::Instance().setLanguage(language);
            // Makes the tip write its texts again in the new language.
            GlobalEvent::Dispatcher(DNEvents::OnFreshWithdrawTips);
            Play("wait 0.1");
            EXPECT_THAT(TextFaults(), testing::IsEmpty()) << language;
        }
    };
    LaunchToFirstStep();
    expectFit();
    Play("tap btnGuide; until goCur; wait 0.5; tap goCur");
    expectFit();
    // Once the tip has sprung up.
    Play("tap UIGuideTutorial/btnClose; tap BtnClose; until goWithdrawTip 11; wait 0.5");
    expectFit();
    OpenRedBag();
    expectFit();
}

TEST_F(Tutorial, ThePanelFollowsTheCurrencyAndShowsALossWithoutFanfare) {
    LaunchToBoard();
    EXPECT_EQ(TextAt("moneyStyleTex"), "BRL");
    account().SetUdCoin(500);
    GlobalEvent::Dispatcher(DNEvents::OnFreshRealMoneyNum);
    Play("expect goFlyTipRoot/txtInfo +500; gone goFlyTipRoot");

    // A fall from 500 to 480 changes the number but sends no tip flying.
    account().SetUdCoin(480);
    DNGameManager::I->currencyCode = "IDR";
    GlobalEvent::Dispatcher(DNEvents::OnFreshRealMoneyNum);
    Play("wait 0.05; expect RpInfoRoot/txtFRB 480; expect moneyStyleTex IDR; gone goFlyTipRoot 0");

    // With this set, the panel adds the money to the coins.
    DNGameManager::I->isMap = true;
    account().SetUdAmount(7.5f);
    GlobalEvent::Dispatcher(DNEvents::OnFreshRealMoneyNum);
    EXPECT_EQ(TextAt("RpInfoRoot/txtFRB"), "480≈7.5 IDR");
}

}  // namespace
}  // namespace app

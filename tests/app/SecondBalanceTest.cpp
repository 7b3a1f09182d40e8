/*
 * Plays the second balance through the running game: its panel on the board, the withdrawal
 * windows and the level-complete window. Amounts enter through the account and are announced by an
 * event, and the tests then read back texts, bar fills and bounds as the player would see them.
 * The fixture counts how often the level-complete window reports its closing, while declined
 * offers are read from the ad configuration. Texts are compared in five languages, because the
 * windows must fit and carry their notice in each of them.
 */
#include "ads/rules/AdConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/i18n/I18N.h"
#include "framework/windows/UIManager.h"
#include "rewards/fly/DNRpCtr.h"
#include "rewards/frb/account/RemoteDataManager.h"
#include "rewards/frb/screens/UIFRBWithdrawCashItem.h"
#include "rewards/frb/screens/UIFWithdrawCashRoot.h"
#include "rewards/frb/screens/UIGameWin.h"
#include "rewards/frb/screens/UIGameWinAmn.h"
#include "server/DNEvents.h"
#include "server/manager/DNGameManager.h"
#include "tests/app/support/GameFixture.h"

namespace app {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class SecondBalance : public GameFixture {
protected:
    static float Fill(std::string_view path) { return At(path).Get<Image>()->fillAmount(); }
    static int declinedOffers() { return AdConfig::Instance().PassLvNotShowADNum(); }

    // Changes the account first and announces it second, so that whoever handles the event reads
    // the new value. The short wait lets the game run before a test looks at the panel. A negative
    // value is a loss.
    void Credit(int value) {
        FRBAccountManager::I().AddValue(value, E_FRBTrendValue::Normal);
        GlobalEvent::Dispatcher(DNEvents::FRB_Refresh);
        Play("wait 0.1");
    }
    // The callback writes to this fixture, and the count adds up over several openings within one
    // test.
    void OpenWin() {
        UIManager::Instance->OpenWindow<UIGameWin>(true)->Open([this] { ++closings; });
    }

    /// In every language the window fits, and says what its balance is worth.
    void ExpectHonestWords(std::string_view window, const char* key) {
        // English comes last, so the caller goes on in English.
        for (const char* language : {"ZH", "ID", "PT", "RU", "EN"}) {
            I18N::Instance().setLanguage(language);
            Play("wait 0.1");
            EXPECT_THAT(TextFaults(), IsEmpty()) << language;
            // The expected words are looked up after the switch, so they are in the language that
            // the window should now show.
            EXPECT_THAT(TextAt(window), HasSubstr(I18N::GetValue(key)));
            EXPECT_THAT(TextAt(window), HasSubstr(I18N::GetValue("no_real_money")));
        }
    }

    int closings = 0;
};

TEST_F(SecondBalance, ShowsZeroAndThatItIsForDisplayOnly) {
    LaunchToBoard();
    EXPECT_EQ(TextAt("FRBInfoRoot/txtFRB"), "$0");
    EXPECT_THAT(TextAt("FRBInfoRoot"), HasSubstr("Display only"));
    // Nothing has been gained yet, so no change may fly over the panel.
    EXPECT_FALSE(Shown("FRBInfoRoot/goFlyTipRoot"));
    EXPECT_EQ(DNRpCtr::I->trsFRedBagRoot, Ref(At("FRBInfoRoot/trsFRedBagRoot")));

    // A std::string and not a const char*, because the script below is joined with +. The window
    // is opened anew for every button, since each of the three must close it.
    for (const std::string button : {"btnInComplete", "btnGain", "btnClose"}) {
        Play("tap FRBInfoRoot/btnWithdraw; wait 0.5; expect UIFRBWithdraw/barTxt 0/10000");
        ExpectHonestWords("UIFRBWithdraw", "frb_explained");
        Play("tap UIFRBWithdraw/" + button + "; gone UIFRBWithdraw");
    }
}

TEST_F(SecondBalance, HasNoPanelWhileEarningIsOff) {
    LaunchToBoard(R"({"device": {"emulator": true}})");
    // A refresh is what updates the panel elsewhere; here it must not bring the panel up either.
    GlobalEvent::Dispatcher(DNEvents::FRB_Refresh);
    EXPECT_FALSE(Shown("FRBInfoRoot"));
}

TEST_F(SecondBalance, FollowsAnAccountThatIsSetUp) {
    Launch();
    RemoteDataManager::I().Init();
    // Credited before the test waits for the panel, so the gain must still be announced once the
    // panel is there.
    Credit(300);
    Play("until FRBInfoRoot; wait 0.1; expect FRBInfoRoot/goFlyTipRoot +300; wait 3");
    Credit(-20);
    EXPECT_EQ(TextAt("FRBInfoRoot/goFlyTipRoot"), "-20");

    // 300 - 20 + 2220 = 2500, a quarter of the goal of 10000, so both bars stand at 0.25.
    Credit(2220);
    Play("expect FRBInfoRoot/txtFRB $2500; tap FRBInfoRoot/btnWithdraw; wait 0.5; expect barTxt 2500/10000");
    EXPECT_FLOAT_EQ(Fill("FRBInfoRoot/bar"), 0.25f);
    EXPECT_FLOAT_EQ(Fill("UIFRBWithdraw/bar"), 0.25f);
}

TEST_F(SecondBalance, ItsPageShowsTheRulesUntilAnAmountIsChosen) {
    LaunchToBoard();
    const auto page = UIManager::Instance->OpenWindow<UIFWithdrawCashRoot>(false);
    page->Open(true);
    ExpectHonestWords("UIFWithdrawCashRoot", "frb_rule_three");
    EXPECT_TRUE(Shown("goBalanceRoot"));
    EXPECT_FALSE(Shown("UIFWithdrawCashRoot/goContent"));

    // Opening leaves the amounts hidden, so the test shows them itself and lays them out before it
    // taps one.
    page->goContent->SetActive(true);
    page->SetLayoutVertical();
    const auto item = page->goContent->GetBelow<UIFRBWithdrawCashItem>();
    item->GrayState(true);
    EXPECT_FALSE(item->object().Get<Toggle>()->interactable());
    // The item must take clicks again, or the tap below could not choose it.
    item->GrayState(false);
    Play("wait 0.1; tap goContent/0; tap UIFWithdrawCashRoot/btnClose; gone UIFWithdrawCashRoot");

    // The choice outlasts the closing: the reopened page still holds the same item and shows the
    // amounts' side, without the rules.
    page->Open(true);
    EXPECT_EQ(page->GetSelectItem(), Ref(item->object()));
    EXPECT_FALSE(Shown("goRuleRoot"));
}

class SecondBalancePage : public SecondBalance, public testing::WithParamInterface<int> {};

TEST_P(SecondBalancePage, FillsTheScreenDownToItsNotice) {
    // Opening hides the amounts: what is left must still reach the foot of the page, however tall the screen.
    constexpr float kMostEmpty = 160;
    // The size has to be set before the launch that uses it.
    options.size = {1080, GetParam()};
    LaunchToBoard();
    UIManager::Instance->OpenWindow<UIFWithdrawCashRoot>(false)->Open(true);
    for (const char* language : {"ZH", "ID", "PT", "RU", "EN"}) {
        I18N::Instance().setLanguage(language);
        Play("wait 0.1");
        const Rect well = At("goBalanceRoot").Get<RectTransform>()->screenBounds();
        const Rect rules = At("goRuleRoot").Get<RectTransform>()->screenBounds();
        const Rect notice = At("UIFWithdrawCashRoot/noRealMoney").Get<RectTransform>()->screenBounds();
        // Compares the upper edge of the notice with the lower edge of the rules. A gap of 120
        // passes and one of 200 fails; the absolute value also catches a deep overlap.
        EXPECT_LT(std::abs(notice.max().y - rules.min.y), kMostEmpty) << language;
        EXPECT_FALSE(well.Overlaps(rules)) << language;
        EXPECT_THAT(TextFaults(), IsEmpty()) << language;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, SecondBalancePage, testing::Values(1920, 2400));

TEST_F(SecondBalance, LevelCompleteOffersAGrantAndCountsOnlyItsCloseAsDeclined) {
    LaunchToBoard();
    RemoteDataManager::I().Init();
    OpenWin();
    // The button stays away for the first 0.9 seconds and must come within the next 0.2. The two
    // seconds after that let the number settle before it is read.
    Play("wait 0.9");
    EXPECT_FALSE(Shown("btnNode"));
    Play("until btnNode/btnADGain 0.2; wait 2");
    // The grant varies from 8 to 12, so it is read once and the text and the manager's number are
    // held against that same value.
    const int grant = FRBAccountManager::I().storageFRBNum;
    EXPECT_TRUE(grant >= 8 && grant <= 12) << grant;
    EXPECT_EQ(TextAt("fRBText"), "$" + std::to_string(grant));
    EXPECT_EQ(DNGameManager::I->curNumber, grant);
    EXPECT_EQ(TimesPlayed("level_win"), 1);
    EXPECT_THAT(TextsUnderConfettiIn("UIGameWin"), IsEmpty());
    ExpectHonestWords("UIGameWin", "frb_display_only");

    // Both ways out report a closing, which makes two, but btnGain leaves the count of declined
    // offers at 0 and btnClose raises it to 1. Neither of them credits the balance.
    Play("tap UIGameWin/btnGain; gone UIGameWin");
    EXPECT_EQ(declinedOffers(), 0);
    OpenWin();
    Play("wait 0.5; tap UIGameWin/btnClose; gone UIGameWin");
    EXPECT_EQ(declinedOffers(), 1);
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(FRBAccountManager::I().balance(), 0);
}

TEST_F(SecondBalance, LevelCompleteClosesOnlyAfterAGrantedAd) {
    LaunchToBoard();
    // Starting from 1 makes the reset visible: with 0 the check below would pass even if the
    // button left the count alone.
    AdConfig::Instance().SetPassLvNotShowADNum(1);
    OpenWin();
    // An ad closed after half a second earns nothing, so the window must stay open for another
    // try. The second ad runs 5.5 seconds before it is closed, and that one ends the window.
    Play("wait 1.5; tap btnADGain; until StandInAd; wait 0.5; tap StandInAd/btnClose; wait 3");
    EXPECT_TRUE(Shown("UIGameWin"));
    EXPECT_EQ(declinedOffers(), 0);
    EXPECT_THAT(DNRpCtr::I->lastC, HasSubstr(","));

    Play("tap btnADGain; until StandInAd; wait 5.5; tap StandInAd/btnClose; gone UIGameWin; until UIRBGainRedBag");
    EXPECT_EQ(closings, 1);
}

TEST_F(SecondBalance, LevelCompleteSaysWhenThereIsNoAd) {
    // With the rewarded and the interstitial units alike unfilled, the tap has to end in a
    // message, and the window stays open.
    LaunchToBoard(R"({"ads": {
        "max-rewarded-1": {"outcome": "no-fill"}, "max-rewarded-2": {"outcome": "no-fill"},
        "max-interstitial-1": {"outcome": "no-fill"},
        "topon-rewarded-1": {"outcome": "no-fill"}, "topon-interstitial-1": {"outcome": "no-fill"}}})");
    OpenWin();
    Play("wait 1.5; tap btnADGain; wait 0.3");
    EXPECT_THAT(VisibleTexts(), Contains(I18N::GetValue("ad_load_failed")));
    EXPECT_EQ(closings, 0);
}

TEST_F(SecondBalance, LevelCompletesPrizesWaitAtTheirFirstFrame) {
    LaunchToBoard();
    OpenWin();
    Play("wait 0.2");
    const auto prizes = At("UIGameWinAmn").Get<UIGameWinAmn>();
    // A whole second after Open the prize is still at scale 0, so time alone does not start it.
    // The test then takes the two further steps by hand, AmnItem before TweenItem, and finds the
    // red bag at full size.
    prizes->Open();
    Play("wait 1");
    EXPECT_NEAR(At("amnWx").localScale().x, 0, 1e-4);
    prizes->AmnItem();
    Play("wait 1");
    prizes->TweenItem();
    Play("wait 1");
    EXPECT_NEAR(At("amnRB").localScale().x, 1, 1e-4);
}

}  // namespace
}  // namespace app

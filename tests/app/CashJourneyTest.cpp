// The whole road of a withdrawal, on the local server.
#include "engine/store/Files.h"
#include "engine/ui/Image.h"
#include "foundation/i18n/I18N.h"
#include "rewards/cashout/UIWithdrawCashItem.h"
#include "tests/app/support/RewardFixture.h"
#include "tests/engine/support/Frames.h"

namespace app {
namespace {

using testing::IsEmpty;

// Maps the name of an input to what is typed into it. The form is filled from this map and the
// search for leaks reads the same map, so the two cannot drift apart.
const std::map<std::string, std::string> kTyped{
    {"accountNo", "11987650001"}, {"fullName", "Zuleica Quintanilha"}, {"documentId", "70431258899"}};

class CashJourney : public RewardFixture {
protected:
    // Ends with the form open, which SendForm relies on. The guide button is used if it is on the
    // screen, otherwise the button of the board's panel; both ways lead into the tutorial's two
    // taps.
    void EarnAndFollowTheTutorial() {
        EarnAtLeast(kFirstPrice);
        Play(Shown("btnGuide") ? "tap btnGuide" : "tap RpInfoRoot/btnWithdraw");
        Play("until goCur; wait 0.5; tap goCur; tap withdrawBtn; until UIRBWithdraw; wait 0.5");
    }
    void SendForm() {
        // A std::map is walked in key order, so the inputs are filled as accountNo, documentId,
        // fullName, whatever the order in the initializer.
        for (const auto& [input, text] : kTyped) Play("tap " + input + "; type " + text);
        Play("tap btnSend; until UIWithdrawSuccess; wait 0.5");
    }
    /// The topmost window says that the money is not real, and all texts fit, whatever the language.
    void ExpectSoundInEveryLanguage() {
        const std::string window = OpenWindows().back();
        // English comes last because the steps that follow expect English texts such as
        // "Reviewing".
        for (const char* language : {"ZH", "ID", "PT", "RU", "EN"}) {
            I18N::Instance().setLanguage(language);
            Play("wait 0.1");
            EXPECT_THAT(TextFaults(), IsEmpty()) << window << ' ' << language;
            EXPECT_TRUE(Shown(window + "/noRealMoney")) << window;
        }
    }
};

TEST_F(CashJourney, LeadsFromAdsToACompletedRecordAndOnToAnotherCountry) {
    LaunchToBoard();
    EarnAndFollowTheTutorial();
    // Earning may overshoot the price, so the expected rest is computed from the actual balance,
    // and before the form is sent.
    const int left = account().udCoin() - kFirstPrice;
    // The page under the form cannot be read through it.
    EXPECT_THAT(ReadableTextsIn("UIRBWithdrawCash"), IsEmpty());
    ExpectSoundInEveryLanguage();
    SendForm();
    ExpectSoundInEveryLanguage();

    Play("tap UIWithdrawSuccess/btnClose; gone UIWithdrawSuccess; expect udPendingAmount BRL 0.5");
    EXPECT_EQ(TextAt("UIRBWithdrawCash/rnBalanceCoin"), std::to_string(left));
    ExpectSoundInEveryLanguage();

    Play("tap BtnRecord; until UIWithdrawRecord; wait 0.5; expect recordList/content/0/money 100000 = 0.5");
    Play("expect recordList/content/0 Reviewing");
    ExpectSoundInEveryLanguage();
    // The second tab is empty at first. During the wait of 60 the record is completed, so the
    // first tab becomes empty and the record turns up in the second.
    Play("tap groupTab/1; until recordList/emptyHint; wait 60; tap groupTab/0; wait 0.3; until recordList/emptyHint 0");
    Play("tap groupTab/1; wait 0.3; expect recordList/content/0 Completed");
    Play("tap UIWithdrawRecord/btnClose; gone UIWithdrawRecord");

    const Sprite brazil = At("iconCountry").Get<Image>()->sprite();
    Play("tap btnSwitch; until UISwitchRegin; wait 0.5");
    ExpectSoundInEveryLanguage();
    Play("tap UISwitchRegin/content/1; tap btnConfirm; gone UISwitchRegin; wait 0.3; expect switchCity ID/IDR");
    Play("expect UIRBWithdrawCash/rnBalanceMoney IDR; expect countryGroup/0 Sail Dompet");
    const Sprite indonesia = At("iconCountry").Get<Image>()->sprite();
    // If one flag had failed to load, the two sprites would still differ, so both are also
    // required to be there.
    EXPECT_TRUE(brazil && indonesia && brazil != indonesia);
}

TEST_F(CashJourney, AnAmountThatHasJustBeenUsedUpIsGrey) {
    LaunchToBoard();
    // Marks the tutorial as done, so that the amount can be tapped directly instead of through the
    // guide.
    account().SetIsTutorial_WithDraw(true);
    EarnAtLeast(kFirstPrice);
    Play("tap RpInfoRoot/btnWithdraw; until UIRBWithdrawCash; wait 0.5; tap goContent_trans/0; tap btnWithdrawCash");
    Play("wait 0.5");
    SendForm();
    const auto& cell = *At("goContent_trans/0").Get<UIWithdrawCashItem>();
    // The amount could be withdrawn once: none of its one time is left, so its cell can be neither
    // chosen nor pressed.
    EXPECT_EQ(cell.remainTimes->text(), "(0/1)");
    EXPECT_EQ(cell.txtValue->color(), AmountInk::kUsedUp);
    EXPECT_FALSE(cell.toggle().isOn() || cell.toggle().interactable());
}

TEST_F(CashJourney, NothingThatIsTypedReachesALogOrAFile) {
    LaunchToBoard(R"({"DNAdConfig": {"Debug": true}})");
    const engine::test::LogCapture log;
    EarnAndFollowTheTutorial();
    SendForm();
    // Ends the game before its files are read, so that anything written on the way out is searched
    // too.
    playtest.reset();

    std::string written;
    for (const std::string& line : log.lines()) written += line;
    for (const auto& file : std::filesystem::recursive_directory_iterator(*options.dataDir)) {
        if (file.is_regular_file()) written += ReadWholeFile(file.path()).value();
    }
    // These two show that the collected text really holds traces of the withdrawal. Without them
    // the searches below would also pass on an empty string.
    ASSERT_TRUE(log.Contains("/withdrawal/obtain"));
    ASSERT_NE(written.find("cashRevenue_True"), std::string::npos);
    for (const auto& [input, text] : kTyped) EXPECT_EQ(written.find(text), std::string::npos) << input;
}

}  // namespace
}  // namespace app

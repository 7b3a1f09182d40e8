/*
 * Sets up the reward account from a stored JSON record and checks what it grants, credits,
 * reserves and saves. GetValue only draws an amount; crediting or reserving one can move a step
 * count along a curve towards a goal. The later tests try the curve strategy, the fixed amounts
 * and the colour parser alone. Grants are random, so sets of outcomes are compared rather than
 * single results.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/store/Preferences.h"
#include "rewards/frb/account/FRBDataDesign.h"
#include "rewards/frb/account/RemoteDataManager.h"
#include "rewards/frb/screens/UIFRBWithdrawCashItem.h"
#include "tests/engine/support/Frames.h"

namespace rewards {
namespace {

using enum E_FRBTrendValue;
using engine::test::LogCapture;

constexpr const char* kSaveKey = "FRBAccountFRBAccountDataSave";

// Five hundred draws make it all but certain that each of a handful of likely values turns up,
// which the exact set comparisons rely on.
template <class Draw>
std::set<int> Outcomes(Draw draw) {
    std::set<int> outcomes;
    for (int i = 0; i < 500; ++i) outcomes.insert(draw());
    return outcomes;
}

class SecondAccount : public testing::Test {
protected:
    void SetUpWith(int savedBalance) {
        Preferences::SetText(kSaveKey, "{\"balance\":" + std::to_string(savedBalance) + "}");
        RemoteDataManager::I().Init();
    }
    FRBTrendData& curve() const { return *account.itemDataList.at(0); }
    std::set<int> Grants(E_FRBTrendValue kind) {
        return Outcomes([&] { return account.GetValue(kind); });
    }

    FRBAccountManager& account = FRBAccountManager::I();
};

TEST_F(SecondAccount, StaysAtZeroAndStoresNothingUntilItIsSetUp) {
    // Needs an account that nothing has set up, so SetUpWith is not used here; even CheckSave must
    // leave the stored 300 alone.
    Preferences::SetText(kSaveKey, R"({"balance":300})");
    account.GetValue(Normal);
    account.AddCurrentValue();
    account.AddCurPredetermineValue();
    account.SubPredetermineValue(3);
    account.Clear();
    RemoteDataManager::I().CheckSave();
    EXPECT_EQ(account.balance(), 0);
    EXPECT_EQ(Preferences::GetText(kSaveKey), R"({"balance":300})");
}

TEST_F(SecondAccount, FirstGrantsFollowTheCurveAndCreditNothing) {
    SetUpWith(0);
    // Draws spread 20 percent around a base: 10 gives 8 to 12, and Big's 15 gives 12 to 18. Custom
    // reuses the last base, so it has to be asked right after Big.
    EXPECT_EQ(Grants(Normal), (std::set{8, 9, 10, 11, 12}));
    EXPECT_EQ(Grants(Big), (std::set{12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(Grants(Custom), (std::set{12, 13, 14, 15, 16, 17, 18})) << "the base of the grant before";
    EXPECT_EQ(Grants(Small), (std::set{1, 5, 6, 7, 8, 9})) << "a spare grant whenever the curve gives 0";
    EXPECT_EQ(account.balance(), 0);
    EXPECT_EQ(curve().currentTimes, 0);
}

TEST_F(SecondAccount, GrantsThinOutAndStopBeforeTheGoal) {
    SetUpWith(8499);
    EXPECT_FALSE(Grants(Normal).contains(0));
    // 8499 and 250 make 8749, where some draws already give 0; another 250 makes 8999, where all
    // of them do, though the goal is 10000.
    account.AddValue(250, Normal);
    EXPECT_EQ(Grants(Normal).count(0), 1);
    EXPECT_GT(Grants(Normal).size(), 1);

    account.AddValue(250, Normal);
    account.curNumber = 77;
    EXPECT_EQ(Grants(Normal), std::set{0});
    EXPECT_EQ(account.curNumber, 77);
}

TEST_F(SecondAccount, CreditsAndReservationsMoveTheCurveByTheirKind) {
    SetUpWith(0);
    const LogCapture log;
    account.AddValue(100, Big);
    account.AddValue(10, Small);
    account.curNumber = 40;
    account.AddCurrentValue();
    // Big counts 1.5 steps, Small 0.1 and the current number 1, which makes 2.6.
    EXPECT_FLOAT_EQ(curve().currentTimes, 2.6f);
    EXPECT_TRUE(log.Contains("FRBAccountManager  AddValue = 100 addType = Big"));

    account.AddCurPredetermineValue();
    account.AddPredetermineValue(60, Custom);
    // Reserving the current 40 adds 1 step; the Custom 60 adds none. The balance below holds only
    // the credits of 100, 10 and 40.
    EXPECT_FLOAT_EQ(curve().currentTimes, 3.6f);
    EXPECT_EQ(curve().predeterminedValue, 100);
    EXPECT_EQ(account.balance(), 150);

    account.AddValue(4750, Custom);
    // A Custom credit sets the steps from the total instead: 4900 credited and 100 reserved are
    // half of 10000, which a sine curve reaches after a third of its 1500 steps. Giving back the
    // 100 moves the steps back too, but not the balance.
    EXPECT_NEAR(curve().currentTimes, 500, 0.01);
    account.SubPredetermineValue(100);
    EXPECT_NEAR(curve().currentTimes, 489.01, 0.01);
    EXPECT_EQ(account.balance(), 4900);
}

TEST_F(SecondAccount, PastTheLastStageEverythingIsASmallStepOnTheLastCurve) {
    SetUpWith(9990);
    account.AddValue(10, Big);
    EXPECT_EQ(account.curStage(), 1);
    account.AddValue(20'000, Big);
    account.AddPredetermineValue(5, Normal);
    // The first 10 reach 10000 and leave the only curve behind. That Big still counts 1.5 steps;
    // the next Big and the Normal count 0.1 each.
    EXPECT_FLOAT_EQ(curve().currentTimes, 1.7f);

    account.SubPredetermineValue(5);
    EXPECT_EQ(curve().currentTimes, 1500) << "an overfull curve is at its end";
}

TEST_F(SecondAccount, IsSavedOnlyWhenAskedAndChanged) {
    SetUpWith(300);
    account.AddValue(20, Normal);
    EXPECT_EQ(Preferences::GetText(kSaveKey), R"({"balance":300})");
    RemoteDataManager::I().CheckSave();
    EXPECT_EQ(Preferences::GetText(kSaveKey), R"({"balance":320})");
    EXPECT_FALSE(FRBDataDesign::trendCtrl.isDirty);

    Preferences::SetText(kSaveKey, "broken");
    // Nothing has changed since the save, so the callback must not run and the text stays.
    account.CheckSave([] { FAIL(); });
    EXPECT_EQ(Preferences::GetText(kSaveKey), "broken");
    RemoteDataManager::I().Init();
    EXPECT_EQ(account.balance(), 0);
    EXPECT_EQ(account.itemDataList.size(), 1);
}

TEST_F(SecondAccount, TakesItsRecordAndItsCurvesFromTexts) {
    const LogCapture log;
    Preferences::SetText(kSaveKey, R"({"balance":300})");
    FRBDataConfig::I().InitBegin();
    account.InitBegin(R"({"balance":42})");
    FRBDataDesign::I().InitBegin(R"({
        "trendDatas": [{"key": "account_item_1", "maxValue": 7}, {"key": "account_item_1", "maxValue": 8}],
        "fixedDatas": [{"key": "days", "itemList": [5]}, {"key": "days", "itemList": [6]}]})");
    account.InitEnd();
    // The text passed in wins over the stored 300, and of two entries with the same key the first
    // is kept.
    EXPECT_EQ(account.balance(), 42);
    EXPECT_EQ(curve().maxValue, 7);
    EXPECT_EQ(FRBDataDesign::fixedCtrl.GetValue("days", 0), 5);
    EXPECT_TRUE(log.Contains("already contain key : account_item_1"));

    EXPECT_EQ(account.trendCtrl->GetValue("other", Normal), 0);
    EXPECT_TRUE(log.Contains("do not contain key : other"));
}

TEST(TrendStrategy, EachEasingHasItsShapeAndItsInverse) {
    const std::pair<int, float> halfway[] = {{0, 0.5f},   {1, 0.70711f}, {2, 0.75f},
                                             {3, 0.875f}, {4, 0.86603f}, {9, 0.5f}};
    for (const auto& [easing, share] : halfway) {
        SCOPED_TRACE(easing);
        const auto curve =
            std::make_shared<FRBTrendData>(FRBTrendData{.maxTimes = 200, .maxValue = 1000, .easing = easing});
        FRBTrendStrategy strategy;
        // GetProgress takes no curve, so this call has to hand it over first. 100 is half of the
        // 200 steps, and 250 is cut off at the end.
        strategy.GetValue(curve, Normal);
        EXPECT_NEAR(strategy.GetProgress(100), share, 1e-5);
        EXPECT_EQ(strategy.GetProgress(250), 1);
        EXPECT_NEAR(FRBTrendStrategy::GetBaseTimes(*curve, share * 1000), 100, 0.01);
    }
}

TEST(TrendStrategy, EndsExactlyOnTheCurvesValue) {
    // Each step has a base of 100, so it draws 80 to 120.
    const auto grants = [](float times, int credited, int reserved) {
        const auto curve = std::make_shared<FRBTrendData>(FRBTrendData{.maxTimes = 10,
                                                                       .currentTimes = times,
                                                                       .maxValue = 1000,
                                                                       .currentValue = credited,
                                                                       .predeterminedValue = reserved});
        return Outcomes([&] { return FRBTrendStrategy().GetValue(curve, Normal); });
    };
    // 901 of 1000 leaves 99: step 9 of 10 takes it whole, while step 8 still draws at random. With
    // 200 left, even the last step draws at most 120. Reserved amounts count as spent, so 900 and
    // 70 cut the draw to 30.
    EXPECT_EQ(grants(9, 901, 0), std::set{99}) << "the last step takes a small remainder";
    EXPECT_LT(*grants(8, 901, 0).begin(), 99) << "an earlier one does not";
    EXPECT_LE(*grants(9, 800, 0).rbegin(), 120) << "a large remainder stays";
    EXPECT_EQ(grants(2, 900, 70), std::set{30});
    EXPECT_EQ(grants(2, 900, 100), std::set{0});
}

TEST(FixedAmounts, SumWhatIsGrantedAndAnswerNeutrallyForOtherKeys) {
    FRBFixedCtrl amounts;
    amounts.Init({{.key = "days", .itemList = {10, 20, 40, 80}, .itemStateList = {1, 2, 0}}});
    amounts.SetState("other", 0, 1);
    EXPECT_FALSE(amounts.isDirty);
    EXPECT_EQ(amounts.GetInfo("other", 0), std::pair(-1, -1));
    EXPECT_EQ(amounts.GetState("other", 0), 0);
    EXPECT_EQ(amounts.GetAccount("other"), 0);

    amounts.SetState("days", 2, 1);
    EXPECT_TRUE(amounts.isDirty);
    EXPECT_EQ(amounts.GetInfo("days", 1), std::pair(20, 2));
    // Only state 1 counts: the 10 and the 40 just set, not the 20 in state 2 nor the 80, which has
    // no state.
    EXPECT_EQ(amounts.GetAccount("days"), 50);
}

TEST(AmountItem, ReadsOnlyWholeHtmlColours) {
    EXPECT_EQ(UIFRBWithdrawCashItem::htmlToColor("#Ff8000"), Color::Rgb(0xFF8000));
    for (const char* text : {"FF8000", "#FF80", "#FF8000FF", "#GG8000", ""}) {
        EXPECT_EQ(UIFRBWithdrawCashItem::htmlToColor(text), (Color{0.705f, 0.705f, 0.705f, 1})) << text;
    }
}

}  // namespace
}  // namespace rewards

/*
 * Plays scripted taps, waits and ads against a launched game and checks the reward window, the
 * counter that its coins fly to and the treasure box that offers further grants. Grants come in
 * two ways: through an ad and a claim, which also moves the balance read by account(), or through
 * Show, which hands a RewardData straight to the port. Expected gains are therefore taken from
 * balance differences in the first case and written out in the second. Many checks sit just before
 * and just after a moment in an animation, so the waits are part of what is tested.
 */
#include "engine/core/Screen.h"
#include "engine/culture/FormatText.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "foundation/events/GlobalEvent.h"
#include "game/board/BoardLayers.h"
#include "rewards/balance/RpInfoRoot.h"
#include "rewards/fly/DNRpCtr.h"
#include "rewards/frb/account/FRBAccountManager.h"
#include "rewards/frb/account/RemoteDataManager.h"
#include "rewards/redbag/UIRBGainRedBag.h"
#include "server/DNEvents.h"
#include "server/manager/DNGameManager.h"
#include "server/manager/RedBagPort.h"
#include "tests/app/support/RewardFixture.h"

namespace app {
namespace {

class RedBag : public RewardFixture {
protected:
    /// Shows `grant` as a claim does.
    static void Show(RewardData grant) {
        RewardResponseData answer;
        answer.data = std::move(grant);
        RedBagPort::Current().Show(answer);
    }
    // Dereferences what it finds, so the window has to be open when this is called.
    static UIRBGainRedBag& window() { return *At("UIRBGainRedBag").Get<UIRBGainRedBag>(); }
};

TEST_F(RedBag, RollsUpAGrantAndItsDoubleAndFliesThemIntoTheCounter) {
    LaunchToBoard();
    Play("expect RpInfoRoot/noRealMoney/label real money; wait 2; tap box");
    WatchAd();
    // The timing adds up from the window's appearance: no bottom part at 0.9 s, the ad button but
    // no close button at 2.4 s, and the close button by 2.6 s.
    Play("until UIRBGainRedBag; wait 0.9");
    EXPECT_FALSE(Shown("trsGoBottom"));
    Play("wait 1.5");
    EXPECT_TRUE(Shown("btnAd"));
    EXPECT_FALSE(Shown("closeBtn"));
    Play("until closeBtn 0.2");
    // Read before the second ad, because the balance then grows by the second grant. That txtGain
    // equals the whole balance shows that the account started at zero, so the later total is the
    // sum of both grants.
    const int first = account().udCoin();
    ASSERT_GT(first, 0);
    EXPECT_EQ(TextAt("txtGain"), ToText(first));
    EXPECT_EQ(DNGameManager::I->rewardRequestData.scene, "COMMON");
    EXPECT_EQ(DNGameManager::I->rewardRequestData.lastC, "");

    Play("tap UIRBGainRedBag/btnAd");
    WatchAd();
    Play("until btnGain; wait 3");
    const int total = account().udCoin();
    EXPECT_GT(total, first);
    EXPECT_EQ(DNGameManager::I->rewardRequestData.scene, "DOUBLE");
    EXPECT_EQ(TextAt("txtGain"), ToText(total));
    EXPECT_EQ(TextAt("txtMoney"), "≈BRL " + ToText(account().udAmount()));
    EXPECT_FALSE(Shown("closeBtn"));
    // Two grants have been shown by now, but the window celebrates only once.
    EXPECT_EQ(TimesPlayed("Congratulations"), 1);

    // The second tap falls into the exit.
    const Task<> closed = window().Task();
    Play("tap btnGain");
    EXPECT_TRUE(closed.done());
    Play("tap btnGain; wait 1.8");
    // A second burst here would mean that the tap during the exit had paid again. The counter
    // still reads 0 at 1.8 s and has the total 0.3 s later, when the coins have landed.
    EXPECT_EQ(At("trsEffectRoot").childCount(), 1);
    EXPECT_EQ(TextAt("RpInfoRoot/txtFRB"), "0");
    Play("wait 0.3");
    EXPECT_EQ(TextAt("RpInfoRoot/txtFRB"), ToText(total));
    EXPECT_EQ(TextAt("RpInfoRoot/goFlyTipRoot/txtInfo"), "+" + ToText(total));
    EXPECT_EQ(TimesPlayed("CoinFly"), 1);
    Play("gone goFlyTipRoot 2; gone trsEffectRoot/uiRBFlyItem 1");
}

TEST_F(RedBag, KeepsTheFirstGrantWhenTheSecondAdFails) {
    LaunchToBoard();
    OpenRedBag();
    const int first = account().udCoin();
    Play("tap UIRBGainRedBag/btnAd; until StandInAd");
    // The server is lost only once the ad is up, so the ad itself plays to its end and it is the
    // claim after it that fails.
    LoseServer();
    WatchAd();
    Play("wait 3");
    EXPECT_FALSE(DNGameManager::I->isDoubleBtnAd);
    EXPECT_EQ(TextAt("txtGain"), ToText(first));
    // The close button pays out as well: the first grant still reaches the counter.
    Play("tap closeBtn; wait 3");
    EXPECT_EQ(TextAt("RpInfoRoot/txtFRB"), ToText(first));
}

TEST_F(RedBag, ASecondGrantForAClosedBagOpensItAnewWithThatGrantAlone) {
    LaunchToBoard();
    OpenRedBag();
    const int first = account().udCoin();
    Play("tap UIRBGainRedBag/btnAd; until StandInAd");
    // Closes the bag while its doubling ad runs, so the grant finds no open window to add itself
    // to.
    window().Close();
    WatchAd();
    Play("until UIRBGainRedBag; wait 2");
    // The balance holds both grants. If it went from 100 to 250, the new window would have to show
    // 150 and not 250.
    const int second = account().udCoin() - first;
    ASSERT_GT(second, 0);
    EXPECT_EQ(DNGameManager::I->rewardRequestData.scene, "DOUBLE");
    EXPECT_EQ(TextAt("txtGain"), ToText(second));
    EXPECT_FALSE(DNGameManager::I->isDoubleBtnAd);
}

TEST_F(RedBag, CoinsThatArriveBehindTheResultAreShownInTheNextGame) {
    LaunchToBoard();
    OpenRedBag();
    // The game is lost before the bag closes, so the coins reach the counter while the result is
    // up. The replayed game has to start from the balance.
    LoseGame();
    window().Close();
    Play("wait 3; tap btnReplay; until RpInfoRoot");
    EXPECT_EQ(TextAt("RpInfoRoot/txtFRB"), ToText(account().udCoin()));
}

TEST_F(RedBag, AddsWhatItCanReadOfOddGrants) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> coinsAndAmounts;
        std::string doubleSwitch, coins, money;
    };
    LaunchToBoard();
    // Grants shown in a row add up in one window: 10 + 20 gives 30, and 0.1 + 0.2 must read 0.3
    // although doubles give 0.30000000000000004. A grant of 0 coins shows as 1, and values that
    // are no numbers add nothing, so 5 and "many" stay 5.
    for (const Case& each : std::vector<Case>{{{{"10", "0.1"}, {"20", "0.2"}}, "T", "30", "≈<b> 0.3"},
                                              {{{"0", "0"}}, "true", "1", "≈<b> 0"},
                                              {{{"5", "1.5"}, {"many", "much"}}, "", "5", "≈<b> 1.5"}}) {
        SCOPED_TRACE(each.money);
        for (const auto& [coins, amount] : each.coinsAndAmounts) {
            Show({.rewardAmount = amount,
                  .rewardCoin = coins,
                  .currencyCode = "<b>",
                  .doubleSwitch = each.doubleSwitch});
        }
        Play("wait 3");
        // The sums begin anew for each case, although the bag before is still leaving: the second
        // case reads 1, not 31.
        EXPECT_EQ(TextAt("txtGain"), each.coins);
        EXPECT_EQ(TextAt("txtMoney"), each.money);
        EXPECT_FALSE(Shown("closeBtn"));
        // The next grant comes while this one is still leaving.
        Play("tap btnGain");
        EXPECT_TRUE(Shown("trsEffectRoot/uiRBFlyItem"));
    }
}

TEST_F(RedBag, AGainOfTheSecondBalanceIsCreditedAndFlownOnClosing) {
    LaunchToBoard();
    RemoteDataManager::I().Init();
    Show({.rewardAmount = "1", .rewardCoin = "10"});
    window().RefreshFalseData();
    EXPECT_FALSE(Shown("trsFGain"));

    // The numbers 5, 7 and 9 are picked so that each sum tells its source: 12 can only be 5 + 7,
    // and the $9 on the counter can only be the account's own number.
    window().Open(true, 5);
    DNGameManager::I->curNumber = 7;
    FRBAccountManager::I().curNumber = 9;
    window().RefreshFalseData();
    Play("wait 3");
    EXPECT_EQ(TextAt("txtFGain"), "12");
    // The account credits its own last grant, whatever the window has shown.
    Play("tap btnGain; wait 3; expect FRBInfoRoot/txtFRB $9");
    EXPECT_EQ(TimesPlayed("MoneyFly"), 1);
}

TEST_F(RedBag, ItsLayerBringsAHiddenPanelBackButHidesOnlyTheWholeBar) {
    LaunchToBoard();
    At("RpInfoRoot").Get<RpInfoRoot>()->RefreshIbu();
    // With false, the event leaves FRBInfoRoot on screen. Only switching off the whole DNRpCtr
    // takes both panels away.
    GlobalEvent::Dispatcher(DNEvents::OnFreshIsShowRp, false);
    EXPECT_TRUE(Shown("FRBInfoRoot") && !Shown("RpInfoRoot"));
    GlobalEvent::Dispatcher(DNEvents::OnFreshIsShowRp, true);
    EXPECT_TRUE(Shown("RpInfoRoot"));
    DNRpCtr::I->SetActive(false);
    EXPECT_FALSE(Shown("FRBInfoRoot") || Shown("RpInfoRoot"));
}

TEST_F(RedBag, BurstsAreUsedAgainAndTellOnlyTheirOwnCounter) {
    using enum DNRpCtr::E_FlyItemTag;
    LaunchToBoard();
    struct Listener {
        // The listeners live on the stack, so they must be removed even when the test leaves
        // early, or the event would call into a dead object.
        ~Listener() { GlobalEvent::RemoveTarget(this); }
        void Hear() { ++count; }
        int count = 0;
    } redBag, second;
    GlobalEvent::AddListener(DNEvents::OnFreshRealMoneyNum, &redBag, &Listener::Hear);
    GlobalEvent::AddListener(DNEvents::FRB_Refresh, &second, &Listener::Hear);
    const auto heardFrom = testing::AllOf(testing::Ge(5), testing::Le(7));

    Ref<Object> firstBurst;
    // RB returns after other tags, so a reused burst must take on the new picture and tag instead
    // of keeping those of its last flight. SavingPot and Other must reach neither listener.
    for (const auto tag : {RB, FRB, SavingPot, RB, FRB, Other, RB}) {
        redBag.count = second.count = 0;
        const Sprite picture = Sprite::Load(tag == RB ? "treasure/coin" : "treasure/banknote");
        DNRpCtr::I->FlyItem({500, 500, 0}, {100, 900, 0}, At("trsEffectRoot"), picture, UIRBFlyItem::SpawnType::Explode,
                            tag);
        Object& burst = At("trsEffectRoot/uiRBFlyItem");
        if (!firstBurst) firstBurst = burst;
        EXPECT_EQ(Ref(burst), firstBurst);
        EXPECT_EQ(burst.GetBelow<Image>()->sprite(), picture);
        // Long enough for the burst to end. Only then is it free for the next round, which expects
        // the very same object.
        Play("wait 2.6");
        EXPECT_THAT(redBag.count, tag == RB ? testing::Matcher<int>(heardFrom) : 0);
        EXPECT_THAT(second.count, tag == FRB ? testing::Matcher<int>(heardFrom) : 0);
    }
    GlobalEvent::RemoveTarget(&redBag);
    GlobalEvent::RemoveTarget(&second);
}

TEST_F(RedBag, TheTreasureBoxPassesBehindTheBallsAndEveryTextWhereItsButtonFlies) {
    LaunchToBoard();
    EXPECT_FALSE(Shown("FlyingBox/box"));
    Play("wait 28; until flyRbBtn 2.1; wait 2");
    // It is drawn in the world, below the balls' layer, and the overlay over it shows nothing of it.
    const Object& box = At("FlyingBox/box");
    for (const Ref<Renderer>& each : box.GetAllBelow<Renderer>()) {
        EXPECT_LT(each->sortingLayer.rank(), SortingLayer(kFruitSortingLayer).rank()) << each->object().name;
    }
    const Object& button = At("flyRbBtn");
    EXPECT_TRUE(std::ranges::none_of(Overlay::graphics(), [&](const PlacedGraphic& each) {
        const bool part = each.graphic->object().IsBelow(button) || &each.graphic->object() == &button;
        return part && each.visible() && each.graphic->alpha() > 0;
    }));
    // The box is drawn in the world and the tap target lies in the overlay, so the two must stay
    // within one unit of each other on the screen while the box moves.
    const Vector3 seen = Camera::main()->WorldToScreenPoint(box.position());
    EXPECT_LT(glm::distance(Vector2(seen), button.Get<RectTransform>()->screenBounds().center()), 1);
    Play("gone flyRbBtn 20");
    EXPECT_FALSE(Shown("FlyingBox/box"));
}

TEST_F(RedBag, TheTreasureBoxCrossesTheScreenAndPaysForATap) {
    LaunchToBoard();
    Play("wait 28");
    EXPECT_FALSE(Shown("flyRbBtn"));
    Play("until flyRbBtn 2.1");
    const Vector3 start = At("FlyRBNode").position();
    // The box holds its starting place for at least 1.4 s after the button appears.
    Play("wait 1.4");
    EXPECT_EQ(At("FlyRBNode").position(), start);
    // Held from here on, so that the final position can be read after the button has gone.
    const Ref<Object> box = At("FlyRBNode");
    Play("gone flyRbBtn 20");
    EXPECT_GT(box->position().x, Screen::kWidth);

    Play("wait 29.9");
    EXPECT_FALSE(Shown("flyRbBtn"));
    // The request is later expected to name this point as "300,1420", where 1420 is 1920 - 500: x
    // is kept and y is turned over.
    Input::Move({300, 500});
    DNRpCtr::I->GetPosition({});
    Play("until flyRbBtn 0.2; tap flyRbBtn");
    const double tapped = driver().time();
    EXPECT_FALSE(Shown("flyRbBtn"));
    WatchAd();
    Play("until closeBtn; tap closeBtn; until flyRbBtn 30");
    // The 30 s run from the tap, not from the end of the ad or the closing of the bag.
    EXPECT_NEAR(driver().time() - tapped, 30, 0.1);
    EXPECT_GT(account().udCoin(), 0);
    EXPECT_EQ(DNGameManager::I->rewardRequestData.lastC, "300,1420");
}

TEST_F(RedBag, NothingIsGrantedOrFlownWhileEarningIsOff) {
    LaunchToBoard(R"({"device": {"emulator": true}})");
    Play("wait 2; tap box");
    WatchAd();
    // 45 s is well past the 30 s or so after which the box would otherwise come.
    EXPECT_FALSE(driver().WaitUntil([] { return Shown("UIRBGainRedBag") || Shown("flyRbBtn"); }, 45));
    EXPECT_EQ(account().udCoin(), 0);

    // A grant handed in directly still opens the window, but without its gain and without coins on
    // closing.
    Show({.rewardAmount = "1", .rewardCoin = "10", .doubleSwitch = "t"});
    Play("until btnGain");
    EXPECT_FALSE(Shown("trsGain"));
    Play("tap btnGain; gone UIRBGainRedBag");
    EXPECT_EQ(TimesPlayed("CoinFly"), 0);
}

}  // namespace
}  // namespace app

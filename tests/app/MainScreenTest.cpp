/*
 * Plays the board screen and the result window as a user would and compares their texts, windows
 * and controls with the state of the game. Most steps are `Play` scripts, in which time passes;
 * between them a test may set the saved data, dispatch an event or press the input directly. Such
 * changes take effect on the screen at once or only after the next script, which several tests
 * depend on. Losing a game replaces the main screen by the result window, and the replay button
 * brings it back.
 */
#include "ads/rules/AdConfig.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/i18n/I18N.h"
#include "game/balls/FruitBall.h"
#include "game/board/GameCtr.h"
#include "game/board/LevelManager.h"
#include "game/flow/GameSave.h"
#include "game/screens/UIGameOver.h"
#include "game/tips/TipManager.h"
#include "server/DNEvents.h"
#include "tests/app/support/GameFixture.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using MainScreen = GameFixture;
using GameOver = GameFixture;

TEST_F(MainScreen, ShowsTheNextBallAndWhatAMergeScores) {
    LaunchToBoard();
    EXPECT_EQ(TextAt("nextBallNumText"), LevelManager::GetNumTextStr(GameCtr::I().nextBallShape));

    // Two balls of one level, one above the other, fall together and merge. As it is the only
    // merge so far, the whole score is what the tip must show, and one merge is not yet a combo.
    Play("place 5 0 -2.7; place 5 0 -1.5; until TipManager/trsMsgItem");
    const std::string points = std::to_string(BoardPlayer::score());
    EXPECT_NE(points, "0");
    EXPECT_EQ(TextAt("txtScore"), points);
    EXPECT_EQ(TextAt("trsMsgItem"), "+" + points);
    EXPECT_FALSE(Shown("uiCombo"));

    // The two pairs lie at opposite sides, so that each merges by itself, and the merges follow
    // closely enough to count as a combo.
    Play("place 2 -2 -2.7; place 2 -2 -1.7; place 3 2 -2.7; place 3 2 -1.7; until uiCombo; gone uiCombo 2");
    TipManager::I->ShowMsg("Hello");
    Play("expect toasts/UIMsgTip Hello; gone toasts/UIMsgTip 2.1");
}

TEST_F(MainScreen, TheNextBallsCaptionStaysClearOfItsRingInEveryLanguage) {
    LaunchToBoard();
    for (const char* language : {"EN", "ZH", "ID", "PT", "RU"}) {
        I18N::Instance().setLanguage(language);
        // The texts and their layout get time to follow the new language before the bounds are
        // read.
        Play("wait 0.1");
        const Rect ring = At("nextBallBg").Get<RectTransform>()->screenBounds();
        const Rect caption = At("nextBallBg/caption").Get<RectTransform>()->screenBounds();
        EXPECT_FALSE(caption.Overlaps(ring)) << language;
        EXPECT_LE(caption.max().x, Screen::size().x) << language;
    }
}

TEST_F(MainScreen, NothingCatchesATouchOverTheBoard) {
    // Debug brings the log console into the game, so its objects are among those that must let
    // touches through.
    LaunchToBoard(R"({"DNAdConfig": {"Debug": true}})");
    // From the floor up to the held ball's middle, while a cheer and tips are showing.
    Play("place 2 -2 -2.7; place 2 -2 -1.7; place 3 2 -2.7; place 3 2 -1.7; until uiCombo");
    for (float y = 340; y <= 1570; y += 30) {
        for (float x = 10; x < Screen::kWidth; x += 30) {
            const Ref<Object> catcher = Overlay::TopmostAt({x, y});
            // An empty result means that nothing lies over the board at this point. The assertion
            // ends the test at the first catcher, as a large one would otherwise be reported for
            // every grid point it covers.
            ASSERT_FALSE(catcher) << catcher->name << " at " << x << ", " << y;
        }
    }
    // The opposite check: the controls around the board must still be reachable.
    for (const char* control : {"btnSet", "btnMoreGame", "box", "prop_eliminate", "prop_rainBall", "prop_bombBall"}) {
        EXPECT_EQ(Driver::Obstacle(At(control)), std::nullopt) << control;
    }
}

TEST_F(MainScreen, PropButtonsUseAPropAndOfferAnAdOnceItIsGone) {
    LaunchToBoard();
    Play("props 1; tap prop_eliminate; wait 0.2");
    EXPECT_EQ(TextAt("prop_eliminate/propNum"), "1") << "an empty board costs nothing";
    EXPECT_FALSE(Shown("prop_eliminate/offer"));

    // With a ball on the board the prop works and is used up, whereas the press on the empty board
    // above left the count at 1.
    Play("place 3 0 -2.7; wait 0.5; tap prop_eliminate; wait 1");
    EXPECT_THAT(BoardPlayer::balls(), IsEmpty());
    Play("tap prop_rainBall; wait 0.3");
    EXPECT_EQ(BoardPlayer::heldLevel(), FruitBall::RainBallIndex);
    // The bomb takes the place of the rain ball in hand. Both props are spent all the same, so
    // both buttons show the plus sign afterwards.
    Play("tap prop_bombBall; wait 0.3");
    EXPECT_EQ(BoardPlayer::heldLevel(), FruitBall::BombBallIndex);
    EXPECT_THAT(BoardPlayer::balls(), IsEmpty()) << "a press on a button drops nothing";

    for (const std::string prop : {"prop_eliminate", "prop_rainBall", "prop_bombBall"}) {
        EXPECT_EQ(TextAt(prop + "/propNum"), "+");
        EXPECT_TRUE(Shown(prop + "/offer"));
    }
}

TEST_F(MainScreen, OnlyAnAdWatchedToItsEndEarnsPropsOrResetsThePacing) {
    // Earning is off on an emulator, so no red bag comes between the ad and its answer.
    LaunchToBoard(R"({"device": {"emulator": true}, "ads": {"max-rewarded-1": {"price": 900}}})");
    // This ad is closed after 1 second, too early for a reward, so the button still shows the plus
    // sign.
    Play("wait 3; tap prop_rainBall; until StandInAd; wait 1; tap StandInAd/btnClose; wait 4");
    EXPECT_EQ(TextAt("prop_rainBall/propNum"), "+");

    // Commands in a script are separated by semicolons, so whatever is put before this text must
    // end with one.
    const std::string watch = "until StandInAd; wait 6; tap StandInAd/btnClose; wait 4";
    Play("tap prop_rainBall;" + watch);
    EXPECT_EQ(TextAt("prop_rainBall/propNum"), "3");
    EXPECT_FALSE(Shown("prop_rainBall/offer"));
    EXPECT_EQ(TextAt("prop_bombBall/propNum"), "+");

    // The count is raised to 1 first, since a reset to 0 could not be seen otherwise.
    AdConfig::Instance().SetPassLvNotShowADNum(1);
    Play("tap UIGameMain/box;" + watch);
    EXPECT_EQ(AdConfig::Instance().PassLvNotShowADNum(), 0);
}

TEST_F(MainScreen, PropsEarnedBehindTheResultShowAfterTheReplay) {
    LaunchToBoard();
    LoseGame();
    // The main screen is closed at this moment and cannot show the change, so it must read the
    // saved number when it opens again.
    GameSave::Instance().PropDirty(E_PropType::BombBall, 3, true);
    Play("tap btnReplay; expect prop_bombBall/propNum 3");
}

TEST_F(MainScreen, TheBoxFollowsTheServersSwitchWhileTheScreenIsOpen) {
    LaunchToBoard();
    EXPECT_TRUE(Shown("UIGameMain/box"));
    GlobalEvent::Dispatcher(DNEvents::OnRefreshProp_Box, false);
    EXPECT_FALSE(Shown("UIGameMain/box"));

    LoseGame();
    // The main screen is closed behind the result and misses this event. The box therefore stays
    // hidden after the replay until the switch is sent again.
    GlobalEvent::Dispatcher(DNEvents::OnRefreshProp_Box, true);
    Play("tap btnReplay");
    EXPECT_FALSE(Shown("UIGameMain/box"));
    GlobalEvent::Dispatcher(DNEvents::OnRefreshProp_Box, true);
    EXPECT_TRUE(Shown("UIGameMain/box"));
}

TEST_F(MainScreen, TheSparkleFollowsTheFingerAndLingersHalfASecond) {
    LaunchToBoard();
    const char* sparkle = "UITouchPS/uIParticle";
    EXPECT_FALSE(Shown(sparkle));
    Input::Press({300, 900});
    Play("wait 0.1");
    Input::Move({500, 800});
    Play("wait 1");
    EXPECT_NEAR(At(sparkle).position().x, 500, 0.1f);
    Input::Release({500, 800});
    // The sparkle must still show 0.45 seconds after the release and be gone within 0.2 more,
    // which brackets the half second.
    Play("wait 0.45");
    EXPECT_TRUE(Shown(sparkle));
    Play("gone UITouchPS/uIParticle 0.2");

    // Both within one frame.
    Input::Press({300, 900});
    // No frame runs between the press and the release, so the sparkle must come from the press
    // itself and not from a finger found down in a later frame.
    Input::Release({300, 900});
    Play("until UITouchPS/uIParticle 0.1; gone UITouchPS/uIParticle 0.7");
}

TEST_F(GameOver, ShowsTheResultAndReplaysFromACleanBoard) {
    LaunchToBoard();
    LoseGame();
    const std::string score = std::to_string(BoardPlayer::score());
    EXPECT_THAT(OpenWindows(), ElementsAre("UIGameOver"));
    EXPECT_EQ(TextAt("currentScore"), score);
    EXPECT_EQ(TextAt("hightScore"), "Best: " + score);
    EXPECT_TRUE(Shown("maxTip"));
    // The save is read with no time passing after the result is checked, so it must have been
    // written by then.
    EXPECT_THAT(Preferences::GetText("gameGameSave+SaveData"), HasSubstr("\"highScore\":" + score))
        << "a kill now loses nothing";

    Play("tap btnReplay; gone UIGameOver 0.5; drop 0.5");
    EXPECT_THAT(OpenWindows(), ElementsAre("UIGameMain"));
    EXPECT_EQ(TextAt("txtScore"), "0");
    EXPECT_EQ(BoardPlayer::balls().size(), 1);

    // A record far above what the next game reaches must survive it, and the mark for a new best
    // must stay away.
    GameSave::Instance().SetHighScore(1'000'000);
    LoseGame();
    EXPECT_EQ(TextAt("hightScore"), "Best: 1000000");
    EXPECT_FALSE(Shown("maxTip"));
    Play("tap btnReplay; gone UIGameOver 0.5");
}

TEST_F(GameOver, RanksTheScoreInYellow) {
    LaunchToBoard();
    LoseGame();
    UIGameOver& window = *At("UIGameOver").Get<UIGameOver>();
    // The expected ranks fit 399 points to a percent: 3990 / 399 = 10.0 and 39'861 / 399 = 99.9.
    // The last score shows that the rank goes no higher than 99.9.
    for (const auto& [score, rank] : {std::pair{0, "0.0"}, {3990, "10.0"}, {39'861, "99.9"}, {2'000'000, "99.9"}}) {
        // The score is set directly and the open window filled again, which saves losing a game
        // for each value.
        LevelManager::Score = score;
        window.Init();
        EXPECT_THAT(window.winTip->text(), HasSubstr(std::string("<color=#FFFF00>") + rank + "%</color>"));
    }
}

}  // namespace
}  // namespace app

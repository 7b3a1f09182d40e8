/*
 * Checks how progress is kept: changes go into a shared record in memory, are written as JSON text
 * under one key and are read back with bounds applied. The later tests run GameManager, which
 * saves at certain moments and reloads its scene on a reset. Many checks read the stored text
 * itself or blank the record before loading, to tell what was written from what was merely still
 * in memory.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Tween.h"
#include "foundation/events/GlobalEvent.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSave.h"
#include "game/flow/GlobalEvents.h"
#include "game/props/PropCtr.h"
#include "tests/engine/support/Frames.h"

namespace game {
namespace {

constexpr const char* kKey = "gameGameSave+SaveData";

TEST(GameSaveTest, WritesAChangeOnceAndReadsItBack) {
    GameSave& save = GameSave::Instance();
    EXPECT_EQ(save.GetPropNumByType(E_PropType::Eliminate), 0);
    EXPECT_EQ(save.GetPropNumByType(E_PropType::Other), 0);
    save.PropDirty(E_PropType::BombBall, 3, false);
    save.SetHighScore(70);
    save.CheckSave();
    // Keys and values are parallel lists, so the second value, 3, belongs to the second key,
    // prop_BombBall. The whole text is compared, which makes the order of the fields part of the
    // format.
    EXPECT_EQ(Preferences::GetText(kKey), R"({"propData":{"keys":["prop_Eliminate","prop_BombBall"],"values":[0,3]},)"
                                          R"("levelUpFruitCount":0,"highScore":70})");
    // Replacing the record directly marks no change, so the next CheckSave must write nothing. If
    // it did write, the blank record would replace the 70 that Load is to bring back.
    GameSave::Data() = {};
    save.CheckSave();
    GameSave::Load();
    EXPECT_EQ(save.HighScore(), 70);
    EXPECT_TRUE(save.IsCanUseProp(E_PropType::BombBall));
    EXPECT_FALSE(save.IsCanUseProp(E_PropType::Eliminate));
}

TEST(GameSaveTest, AnUnreadableTextGivesTheDefaultsAndIsKept) {
    // The closing brace is missing, so parsing fails. Saving afterwards must not cost the player
    // the old text, which is kept under a key of its own.
    Preferences::SetText(kKey, R"({"highScore":9)");
    GameSave::Load();
    GameSave::Save();
    EXPECT_EQ(GameSave::Instance().HighScore(), 0);
    EXPECT_EQ(Preferences::GetText(std::string(kKey) + ".unreadable"), R"({"highScore":9)");
}

TEST(GameSaveTest, CountsFromASaveAreBoundedAndNoGrantOrMergeOverflowsThem) {
    // Counts too large come back as kMostCount, and negative ones as 0.
    Preferences::SetText(kKey, R"({"propData":{"keys":["prop_Eliminate","prop_RainBall"],"values":[2147483646,-7]},)"
                               R"("levelUpFruitCount":2147483647,"highScore":-3})");
    GameSave::Load();
    GameSave& save = GameSave::Instance();
    EXPECT_EQ(save.GetPropNumByType(E_PropType::Eliminate), GameSave::kMostCount);
    EXPECT_EQ(save.GetPropNumByType(E_PropType::RainBall), 0);
    EXPECT_FALSE(save.IsCanUseProp(E_PropType::RainBall));
    EXPECT_EQ(save.LevelUpFruitCount(), GameSave::kMostCount);
    EXPECT_EQ(save.HighScore(), 0);

    save.PropDirty(E_PropType::Eliminate, 3, false);
    // The first grant alone goes past the bound and the next starts from it; a plain sum would
    // overflow an int.
    save.PropDirty(E_PropType::BombBall, std::numeric_limits<int>::max(), false);
    save.PropDirty(E_PropType::BombBall, 3, false);
    save.PropDirty(E_PropType::RainBall, std::numeric_limits<int>::min(), false);
    // The caller adds 1 before the setter can bound the result, so kMostCount has to leave room
    // for that.
    save.SetLevelUpFruitCount(save.LevelUpFruitCount() + 1);
    for (const auto type : {E_PropType::Eliminate, E_PropType::BombBall}) {
        EXPECT_EQ(save.GetPropNumByType(type), GameSave::kMostCount);
    }
    EXPECT_EQ(save.GetPropNumByType(E_PropType::RainBall), 0);
    EXPECT_EQ(save.LevelUpFruitCount(), GameSave::kMostCount);
}

TEST(GameSaveTest, InfinitePropsAreNeverUsedUpButStillEarned) {
    // Static, because the listener is passed as a plain function pointer and its lambda can't
    // capture a local.
    static int refreshes = 0;
    GlobalEvent::AddListener(GlobalEvents::PropData_Dirty, +[] { ++refreshes; });
    Object::Create("props").Add<PropCtr>().SetInfiniteProp();
    GameSave& save = GameSave::Instance();
    EXPECT_TRUE(save.IsCanUseProp(E_PropType::RainBall));
    save.PropDirty(E_PropType::RainBall, -1, true);
    save.PropDirty(E_PropType::RainBall, 3, true);
    EXPECT_EQ(save.GetPropNumByType(E_PropType::RainBall), 3);
    // The count would be 3 even if the -1 had been applied, since counts stop at 0. The single
    // refresh is what shows that the use changed nothing.
    EXPECT_EQ(refreshes, 1);
}

TEST(GameSaveTest, InitClearsTheWholeStoreAndStampsAreLocalMilliseconds) {
    Clock::UseVirtualWallClock(1'000'000, /*localOffsetMinutes=*/120);
    GameSave::Instance().SetHighScore(4);
    GameSave::Instance().CheckSave();
    // This key is not the save's own, so its removal shows that the whole store is cleared.
    Preferences::SetText("game_language", "PT");
    GameSave::Init();
    EXPECT_FALSE(Preferences::Has(kKey) || Preferences::Has("game_language"));
    // Two hours ahead of UTC add 7,200,000 ms, which gives 8,200,000.
    EXPECT_EQ(GameSave::GetTimeStamp(), 1'000'000 + 120 * 60'000) << "the local clock, not UTC";
    EXPECT_EQ(GameSave::GetTimeStampOffsetNow(GameSave::GetTimeStamp() - 250), 250);
}

TEST(GameManagerTest, SavesAtAGamesEndOnPauseAndOnQuit) {
    Object::Create("game").Add<GameManager>();
    int score = 0;
    for (const auto& occasion : std::vector<std::function<void()>>{
             [] { GlobalEvent::Dispatcher(GlobalEvents::GameShowResult); },
             [] { Lifecycle::AnnouncePause(true); },
             Lifecycle::AnnounceQuit,
         }) {
        // The score differs on each occasion, so the stored text can only match if that very
        // occasion saved it. It ends in ":1}", then ":2}" and ":3}", as highScore is the last
        // field.
        GameSave::Instance().SetHighScore(++score);
        // There are no screens to change between.
        Errors::Guard(occasion);
        EXPECT_TRUE(Preferences::GetText(kKey).ends_with(":" + std::to_string(score) + "}")) << score;
    }
}

TEST(GameManagerTest, AResetReloadsTheSceneButNotTheProgress) {
    Preferences::SetText(kKey, R"({"highScore":5})");
    Scenes::Register("Game", [](Object& root) { root.Add<GameManager>(); });
    Scenes::Load("Game");
    test::RunFrames(2);
    EXPECT_EQ(GameSave::Instance().HighScore(), 5);

    // This reference turns false once its object is gone, which tells the old manager from the new
    // one in Instance.
    const Ref<GameManager> first = GameManager::Instance;
    // Five seconds can't run out within the 0.6 s below, so the tween can only have been stopped
    // by the reset.
    const Tween tween = DelayedCall({}, 5, [] {});
    // The store still holds 5 at this point, so a reset that fell back to the stored text would
    // lose the 6.
    GameSave::Instance().SetHighScore(6);
    first->ResetGame();
    test::RunSeconds(0.6);
    EXPECT_FALSE(first);
    EXPECT_TRUE(GameManager::Instance);
    EXPECT_FALSE(tween.playing());
    EXPECT_EQ(GameSave::Instance().HighScore(), 6);
}

TEST(GameManagerTest, WhatNoScreenAsksForLeavesTheGameWhereItIs) {
    Scenes::Register("Game", [](Object& root) { root.Add<GameManager>(); });
    Scenes::Load("Game");
    test::RunFrames(2);
    const test::LogCapture log;
    bool shown = false;
    // No scene of that name is registered, so the request is logged and the current scene stays.
    GameManager::Instance->GoToCollectScene();
    GameManager::Instance->ShowFullscreenAd([&] { shown = true; });
    GameManager::Instance->PauseGame();
    test::RunFrames(2);
    EXPECT_EQ(Scenes::activeName(), "Game");
    EXPECT_TRUE(GameManager::Instance);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(log.Contains("There is no scene named GameCollect"));
}

}  // namespace
}  // namespace game

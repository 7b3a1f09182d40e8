/*
 * Ties the flow of a game together: it reads the save and starts the music on waking, passes the
 * start on to `LevelManager`, and swaps the game window for the result when GameShowResult
 * arrives. Progress is written when the app pauses and when a result is due. A reset reloads the
 * whole scene.
 */
#include "game/flow/GameManager.h"

#include "engine/core/Scenes.h"
#include "foundation/events/GlobalEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/UIManager.h"
#include "game/board/LevelManager.h"
#include "game/flow/GameSave.h"
#include "game/flow/GlobalEvents.h"
#include "game/screens/UIGameMain.h"
#include "game/screens/UIGameOver.h"
#include "server/account/DNDataManager.h"
#include "server/manager/DNGameManager.h"

namespace game {
namespace {

constexpr float kMusicVolume = 0.7f;
constexpr float kResetDelaySeconds = 0.5f;

}  // namespace

void GameManager::Wake() {
    Instance = this;
    // The exchange runs first, so the flag is set even with `useGameSave` off, and a later `Wake`
    // that finds it set does not load again.
    if (!std::exchange(hasInited, true) && useGameSave) {
        GameSave::Load();
        // What an earlier launch's claims earned goes into the save that has just been read.
        if (DNGameManager::I) DNGameManager::I->ResumeClaims();
    }
    AudioManager::Instance().PlayBGM(E_AudioType::BGM, kMusicVolume);
}

void GameManager::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::GameOver, this, &GameManager::OnGameOver);
    GlobalEvent::AddListener(GlobalEvents::GameShowResult, this, &GameManager::OnShowResult);
}

void GameManager::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::GameOver, this, &GameManager::OnGameOver);
    GlobalEvent::RemoveListener(GlobalEvents::GameShowResult, this, &GameManager::OnShowResult);
}

void GameManager::OnPause(bool paused) {
    if (paused) SaveChanges();
}

void GameManager::SaveChanges() {
    DNDataManager::Instance().CheckSave();
    GameSave::Instance().CheckSave();
}

void GameManager::StartGame() {
    LevelManager::Instance->StartGame();
}

void GameManager::OnShowResult() {
    // `LevelManager` stores a new high score just before it sends this event, so the save includes
    // it.
    SaveChanges();
    UIManager::Instance->GetWindow<UIGameMain>(true)->Close();
    UIManager::Instance->OpenWindow<UIGameOver>(true)->Init();
}

void GameManager::ResetGame() {
    StartRoutine(ReloadScene());
}

Task<> GameManager::ReloadScene() {
    co_await Seconds(kResetDelaySeconds);
    AudioManager::Instance().curAudioSE->Stop();
    // Tweens must not go on acting on objects that the reload destroys.
    Tweens::KillAll();
    Scenes::Load(Scenes::activeIndex());
}

void GameManager::GoToCollectScene() {
    Scenes::Load("GameCollect");
}

}  // namespace game

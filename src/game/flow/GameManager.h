#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace game {

/// Ties the game scene together: the saved progress, the music, and the way from a game to its result.
class GameManager : public Behaviour<GameManager> {
public:
    static inline Ref<GameManager> Instance;

    /// Loads the progress when the first one of the process wakes.
    bool useGameSave = true;

    void StartGame();
    void OnGameOver() {}
    void OnShowResult();
    /// Loads the scene afresh, after half a second.
    void ResetGame();
    void GoToCollectScene();
    void PauseGame() {}
    /// The game has no such ad, so `callback` is never called.
    void ShowFullscreenAd(const std::function<void()>& /*callback*/) {}

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveChanges(); }

    /// The main screen saves in every frame, but it is closed from a game's end until the replay.
    static void SaveChanges();
    Task<> ReloadScene();

    static inline bool hasInited = false;
};

}  // namespace game

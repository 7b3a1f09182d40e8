#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class Image;
struct SceneLoad;
}  // namespace engine

namespace game {

/// The first screen. It sets the start-up going, and lets the game scene in once its bar is full and the server
/// connection allows it. The bar fills at a fixed pace, whatever has really been loaded.
class UILoader : public Behaviour<UILoader> {
public:
    static constexpr const char* kGameScene = "Game";

    Ref<Image> uiBar;
    /// The log console, which is shown only when debugging.
    Ref<Object> debugLogManager;
    /// The game scene has been released.
    bool loadCompleted = false;

    /// Makes the object of the server connection, once in a process.
    static void AddResidentNode();
    /// Loads the game scene, and holds it back.
    Task<> AsyncLoading();

private:
    void Wake() override;
    void Start() override;
    void OnFrame() override;

    /// In per cent.
    float curProgressValue = 0;
    std::shared_ptr<SceneLoad> operation;
};

}  // namespace game

#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace engine {
class Camera;
}

namespace game {
class ComboCtrl;
class GameWorldCtr;
class LevelManager;
}  // namespace game

namespace scenes {

/// The world half of the game scene. Before it wakes, the UI half gives these their parts of the screen: the score and
/// the preview, the eliminate button, the cheer, and the pool of message tips.
struct Board {
    Ref<Camera> camera;
    Ref<LevelManager> level;
    Ref<GameWorldCtr> world;
    Ref<ComboCtrl> combo;
    /// Its children are the pools that `EasyPoolMgr` knows.
    Ref<Object> pools;
};

/// Builds the camera, the scenery, the templates and all that runs the board below the inactive `root`.
Board BuildBoard(Object& root);

}  // namespace scenes

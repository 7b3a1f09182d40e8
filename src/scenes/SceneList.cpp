/*
 * Gives the engine a name and a build function for each scene; the game's name is shared with
 * `UILoader`.
 */
#include "scenes/SceneList.h"

#include "engine/core/Scenes.h"
#include "game/screens/UILoader.h"
#include "scenes/GameScene.h"
#include "scenes/LoaderScene.h"

namespace scenes {

void RegisterScenes() {
    Scenes::Register("Loader", BuildLoaderScene);
    Scenes::Register(UILoader::kGameScene, BuildGameScene);
}

}  // namespace scenes

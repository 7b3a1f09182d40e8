/*
 * Derives the inner wall faces from the screen's edges and publishes them in `LevelManager`, where
 * `InputCtrl` reads them to limit the held ball. The colliders are then fitted to the same faces.
 */
#include "game/board/UIWall.h"

#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/LevelManager.h"

namespace game {
namespace {

float WorldXAt(float screenX) {
    constexpr float kDepth = 3;
    return Camera::main()->ScreenToWorldPoint({screenX, Screen::size().y / 2, kDepth}).x;
}

}  // namespace

void UIWall::UpdateWallEdge() const {
    LevelManager& level = *LevelManager::Instance;
    level.x_left = WorldXAt(0) + kWallInset;
    level.x_right = WorldXAt(Screen::size().x) - kWallInset;

    const auto boxes = object().GetAll<BoxCollider>();
    // An edge at -3 gives a face at -2.75 and a centre at -3.75, so the box spans -4.75 to -2.75.
    boxes.at(0)->SetOffset({level.x_left - kWallWidth / 2, 0});
    boxes.at(1)->SetOffset({level.x_right + kWallWidth / 2, 0});
    boxes.at(2)->SetOffset({0, srBottom->object().position().y});
    boxes.at(2)->SetSize(srBottom->bounds().size * srBottom->object().localScale().x);
}

}  // namespace game

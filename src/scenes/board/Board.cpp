/*
 * Assembles the world half of the game scene below one root: camera, sky, glass walls, level,
 * effect pools and managers. `BuildBoard` first makes an inactive holder for templates, because
 * both `AddLevel` and `AddPools` put the objects to be cloned there. The looks from the theme are
 * spread over parallel lists, so that one index means the same ball in each list. What later
 * builders need comes back as references in `Board`.
 */
#include "scenes/board/Board.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/board/BoardLayers.h"
#include "game/board/ComboCtrl.h"
#include "game/board/InputCtrl.h"
#include "game/board/LevelManager.h"
#include "game/board/UIWall.h"
#include "game/board/ballLine.h"
#include "game/flow/GameManager.h"
#include "game/props/GameWorldCtr.h"
#include "game/props/PropCtr.h"
#include "game/tips/EasyPoolMgr.h"
#include "kit/pools/BhvEasyPool.h"
#include "scenes/board/BallTemplates.h"
#include "scenes/board/BoardEffects.h"
#include "scenes/board/Scenery.h"
#include "scenes/theme/Palette.h"

namespace scenes {
namespace {

// The height of the floor picture's upper edge, not of its middle; `AddWalls` works out the middle
// from it.
constexpr float kFloorY = -3.3f;
constexpr float kDangerLineY = 2.3f;
// Balls start 0.9 units above the danger line: 3.2 against 2.3.
constexpr float kSpawnY = 3.2f;
// Negative is downwards, since y grows from the floor at -3.3 to the spawn point at 3.2.
constexpr float kDropSpeed = -4;

constexpr Vector2 kGlassCenter{0, -0.3f};
constexpr float kDangerLineAlpha = 0.55f;
/// Far above anything that a pile could throw.
constexpr float kWallHeight = 60;

constexpr float kAimLineWidth = 0.36f;
constexpr float kAimDashLength = 0.3f;
constexpr float kTrailAlpha = 0.9f;

void AddWalls(Object& root) {
    AddPicture(root, "glass", "board/glass", kGlassCenter, kBackLayer, 2);
    for (const float side : {-1.0f, 1.0f}) {
        // Half of the width that is left after the inset, so each post's centre lies half of
        // `kWallInset` inside its edge of the view.
        const Vector2 center(side * (kWorldWidth - UIWall::kWallInset) / 2, kGlassCenter.y);
        // One picture serves both sides: the left post gets an x scale of 1 and the right one -1,
        // which mirrors it.
        AddPicture(root, "post", "board/wall", center, kFrontLayer, 1).object().SetLocalScale({-side, 1, 1});
    }
    SpriteRenderer& floor = AddPicture(root, "srBottom", "board/floor", {0, 0}, kFrontLayer, 2);
    // The place depends on the loaded sprite, so the picture goes to the origin first and moves
    // here. If its bounds reach 0.5 above its own origin, it lands at -3.3 - 0.5 = -3.8 and its
    // top at -3.3.
    floor.object().SetLocalPosition({0, kFloorY - floor.sprite.bounds().max().y, 0});

    Object& walls = root.AddChild("Wall");
    walls.layer = BoardLayers::Wall;
    walls.Add<UIWall>().srBottom = floor;
    // Three equal boxes on the one object. They get no offset or rotation here, and the length of
    // 60 serves the floor as well as the sides.
    for (int leftRightFloor = 0; leftRightFloor < 3; ++leftRightFloor) {
        auto& box = walls.Add<BoxCollider>();
        box.friction = kBoardFriction;
        box.SetSize({UIWall::kWallWidth, kWallHeight});
    }
}

ballLine& AddAimLine(Object& root) {
    Object& object = root.AddChild("goLinePfb");
    // Inactive from the start, because this object is only the pattern that `goLinePfb` refers to.
    object.SetActive(false);
    auto& renderer = object.Add<LineRenderer>();
    renderer.SetMaterial(Material::Create(Sprite::Load("board/aim-line").texture()));
    renderer.tileLength = kAimDashLength;
    renderer.sortingOrder = 3;
    auto& line = object.Add<ballLine>();
    line.lineRenderer = renderer;
    line.lineWidth = kAimLineWidth;
    // Filled from the same tables in the same order as the sprite lists in `FillLooks`, so an
    // index picks the line's colour and the ball's picture alike.
    for (const theme::OrbLook& look : theme::kOrbs) line.ballColorList.push_back(look.body);
    for (const theme::OrbLook& look : theme::kSpecialOrbs) line.OtherColorList.push_back(look.body);
    return line;
}

// Appends one entry to each of the four lists for each look, which keeps them equally long and in
// step. A look added to the theme therefore needs no change here.
void FillLooks(std::span<const theme::OrbLook> looks, std::vector<Sprite>& sprites, std::vector<Color>& outlines,
               std::vector<Material>& bursts, std::vector<Gradient>& trails) {
    for (const theme::OrbLook& look : looks) {
        sprites.push_back(Sprite::Load(look.picture));
        outlines.push_back(look.outline);
        bursts.push_back(BurstMaterial(look.body));
        // Both ends have the body's colour and differ in alpha alone, from 0.9 to 0, so the trail
        // thins out without shifting towards another hue.
        trails.push_back(Gradient::Between(look.body.WithAlpha(kTrailAlpha), look.body.WithAlpha(0)));
    }
}

LevelManager& AddLevel(Object& root, Object& templates) {
    Object& object = root.AddChild("LevelManager");
    auto& level = object.Add<LevelManager>();
    level.fruitNode = object.AddChild("fruitNode");
    level.fruitSpriteObjNode = object.AddChild("fruitSpriteObjNode");
    level.effectNode = object.AddChild("effectNode");
    level.spawnFruitPoint_parent = AddChildAt(object, "spawnFruitPoint_parent", {0, kSpawnY});
    level.spawnFruitPoint_cur = AddChildAt(object, "spawnFruitPoint_cur", {0, kSpawnY});
    level.nextBallBgPos = object.AddChild("nextBallBgPos");
    // Order 0 of the front layer: drawn over the balls, yet under the posts at 1 and the floor at
    // 2.
    level.dangerLine = AddPicture(object, "dangerLine", "board/danger-line", {0, kDangerLineY}, kFrontLayer, 0);
    level.dangerLine_a = kDangerLineAlpha;
    level.goLinePfb = AddAimLine(object);

    // These go below `templates` and not below the level's own object, so they stay inactive when
    // the level wakes.
    level.fruitTemplate = AddSoftBall(templates);
    level.fruitSpriteObjTemplate = AddPopInBall(templates);
    level.ballEffectObj = AddMergeBurst(templates);
    FillLooks(theme::kOrbs, level.ballSpriteList, level.numTextOutLineColorList, level.ballEffectMaterials,
              level.trailGradientList);
    FillLooks(theme::kSpecialOrbs, level.ballOtnerSpriteList, level.numTextOutLineOtherColorList,
              level.ballEffectOtherMaterials, level.trailOtherGradientList);
    return level;
}

Object& AddPools(Object& root, Object& templates) {
    Object& pools = root.AddChild("EasyPoolMgr");
    pools.Add<EasyPoolMgr>();
    for (Object* effect : {&AddEliminateEffect(templates), &AddBombEffect(templates)}) {
        // The pool takes its name from the effect, which in turn got it from `E_EasyPollType`.
        // Renaming a template therefore renames its pool too.
        pools.AddChild(effect->name).Add<BhvEasyPool>().cloneObject = effect;
    }
    return pools;
}

}  // namespace

Board BuildBoard(Object& root) {
    Board board;
    board.camera = AddWorldCamera(root);
    AddSky(root);
    AddWalls(root);

    Object& templates = root.AddChild("Templates");
    // Switched off in its own right, so that the templates below it stay asleep once `root` is
    // activated.
    templates.SetActive(false);
    board.level = AddLevel(root, templates);
    board.pools = AddPools(root, templates);

    Object& managers = root.AddChild("GameManager");
    managers.Add<GameManager>();
    managers.Add<InputCtrl>().BallDropSpeed = kDropSpeed;
    managers.Add<PropCtr>();
    board.combo = managers.Add<ComboCtrl>();
    board.world = managers.Add<GameWorldCtr>();
    // The world works on the very node that the level keeps its balls under, so the level has to
    // be built before this line.
    board.world->trsFruitRoot = board.level->fruitNode;
    return board;
}

}  // namespace scenes

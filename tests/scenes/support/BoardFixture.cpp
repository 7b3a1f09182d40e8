/*
 * Builds the board with a minimal canvas, begins a game and gives the tests helpers to place
 * balls, aim and count sounds. Construction order matters: everything is wired under an inactive
 * root, then the root is activated, the listeners are added, and only then does the game start.
 * Sounds and game events are collected in the order they arrive, for tests to compare afterwards.
 */
#include "tests/scenes/support/BoardFixture.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/particles/UIParticle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "game/board/ComboCtrl.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalEvents.h"
#include "game/props/GameWorldCtr.h"
#include "game/tips/TipManager.h"
#include "game/tips/UICombo.h"
#include "kit/index/UIFrameIndex.h"
#include "tests/engine/support/Touches.h"

namespace scenes {
namespace {

using namespace engine::test;

UICombo& AddCheer(Object& canvas) {
    auto& cheer = canvas.AddChild("uiCombo").Add<UICombo>();
    Object& picture = AddBox(cheer.object(), "picture");
    // Keeps the picture from catching the pointer, which has to reach the board beneath it.
    picture.Get<Image>()->raycastTarget = false;
    picture.Add<ShineEffect>();
    cheer.uIFrameIndex = picture.Add<UIFrameIndex>();
    cheer.uIFrameIndex->sprites = {Sprite::Load("cheers/nice")};
    cheer.psLight = cheer.object().AddChild("psLight").Add<UIParticle>();
    return cheer;
}

void AddScreen(const Board& board, Object& canvas) {
    canvas.Add<Canvas>();
    LevelManager& level = *board.level;
    level.txtScore = canvas.AddChild("txtScore").Add<Text>();
    level.nextBallBgPos->SetPosition({2, 4, 0});
    level.nextBallBg = AddBox(canvas, "nextBallBg");
    level.nextBallImg = level.nextBallBg->Get<Image>();
    level.nextBallNumText = level.nextBallBg->AddChild("number").Add<Text>();
    board.world->trsEliminateBtn = AddBox(canvas, "prop_eliminate", {-220, -830});
    board.combo->uiCombo = AddCheer(canvas);

    auto& tips = canvas.AddChild("tips").Add<TipManager>();
    tips.trsMsgItem = canvas.AddChild("tip").Add<Text>().object();
    tips.trsMsgItem->SetActive(false);
}

}  // namespace

BoardFixture::BoardFixture() {
    Object& root = Object::Create("Game");
    // Kept inactive until board and screen are joined, so that no component starts work with its
    // references still unset.
    root.SetActive(false);
    board = BuildBoard(root);
    canvas = root.AddChild("Canvas");
    AddScreen(board, *canvas);
    root.SetActive(true);
    // Without the game's screens there is no result to show.
    GameManager::Instance->SetEnabled(false);

    SoundSource::onPlayed().Listen(root, [this](std::string_view name) { sounds.emplace_back(name); });
    // The listeners are plain function pointers and cannot capture `this`, which is why `events`
    // is static. They are added before StartGame so that the first Game_Start is recorded as well.
    GlobalEvent::AddListener(GlobalEvents::Game_Start, +[] { events.emplace_back("Game_Start"); });
    GlobalEvent::AddListener(GlobalEvents::GameOver, +[] { events.emplace_back("GameOver"); });
    GlobalEvent::AddListener(GlobalEvents::GameShowResult, +[] { events.emplace_back("GameShowResult"); });
    GameManager::Instance->StartGame();
    // Props become usable once the first ball is in hand, so each test begins from that state.
    RunUntil([this] { return level().CanUseProp(); });
}

void BoardFixture::TearDown() {
    // Makes a test fail on an error caught while it ran, even if its own checks passed.
    EXPECT_EQ(Errors::caught(), std::vector<std::string>());
}

std::vector<int> BoardFixture::levels() const {
    std::vector<int> shapes;
    for (const auto& ball : balls()) shapes.push_back(ball->shape);
    // Sorted so that tests can compare the shapes without depending on the order of the balls.
    std::ranges::sort(shapes);
    return shapes;
}

Ref<FruitBall> BoardFixture::Drop(int shape, float x, float y) const {
    FruitBall& ball = level().PlaceBall(shape, {x, y, 0});
    ball.BeginDrop();
    return ball;
}

std::vector<Ref<FruitBall>> BoardFixture::LayOut(const std::vector<int>& shapes) const {
    std::vector<Ref<FruitBall>> row;
    // The row's size before the push gives the place: -2.05, -1.025, 0, 1.025, 2.05. Five balls
    // fit between the walls at 2.5625 either side; a sixth would be centred at 3.075, outside.
    // They start slightly above kOnFloor and drop the rest of the way.
    for (const int shape : shapes) row.push_back(Drop(shape, -2.05f + 1.025f * static_cast<float>(row.size()), -2.7f));
    RunSeconds(1);
    return row;
}

void BoardFixture::AimAndRelease(float share) const {
    const Vector2 point = Screen::size() * Vector2(share, 0.6f);
    PressAt(point);
    // The ball eases towards the pointer, so an immediate release would drop it short of the aim.
    RunSeconds(0.4);
    ReleaseAt(point);
}

int BoardFixture::TimesPlayed(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(sounds, sound));
}

}  // namespace scenes

// Starting a game, making its balls and keeping its score.
#include "game/board/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/tools/TranformExtend.h"
#include "framework/audio/AudioManager.h"
#include "game/balls/FruitBall.h"
#include "game/balls/FruitSpriteObj.h"
#include "game/board/GameCtr.h"
#include "game/board/ballLine.h"
#include "game/flow/GameSave.h"
#include "game/flow/GlobalEvents.h"
#include "game/tips/TipManager.h"

namespace game {
namespace {

// The delayed call and `OnMessage` must use the same name, or the next ball never comes.
constexpr const char* kCreateFruitStep = "CreateFruitStep";
constexpr float kNewBallScale = 0.1f;
constexpr Vector3 kScorePulseScale{1.5f, 1.5f, 1};
constexpr float kScoreSwellSeconds = 0.1f;
constexpr float kScoreSettleSeconds = 0.01f;

// The position is in world space, so the parent's place does not shift the copy; the scale is
// local and multiplies with the parent's.
Object& CloneAt(const Object& original, Ref<Object> parent, Vector3 worldPos, float scale) {
    return original.Clone(std::move(parent), [&](Object& copy) {
        copy.SetPosition(worldPos);
        copy.SetLocalScale(scale);
    });
}

// The depth that the camera returns is dropped, so that UI objects are placed at z = 0.
Vector3 OnScreen(Vector3 worldPos) {
    return {Vector2(Camera::main()->WorldToScreenPoint(worldPos)), 0};
}

}  // namespace

void LevelManager::Wake() {
    Instance = this;
    RestDangerLine();
}

void LevelManager::Start() {
    // There is no main camera until the whole scene has woken.
    nextBallBg->SetPosition(OnScreen(nextBallBgPos->position()));
}

bool LevelManager::OnMessage(const Message& message) {
    return message.Deliver(kCreateFruitStep, this, &LevelManager::CreateFruitStep);
}

// The order matters. The queue must be drawn before the first ball is made from it, and
// `isGameOver` must be cleared before `InitCreateFruitStep`, which otherwise returns at once.
// Game_Start goes out last, when the board is reset, because it lets touches in.
void LevelManager::StartGame() {
    GameCtr::I().Init();
    Score = 0;
    txtScore->SetText("0");
    _dangerCount = 0;
    for (const Ref<Object>& node : {effectNode, fruitNode, spawnFruitPoint_parent})
        TranformExtend::DestroyChildren(*node);
    isGameOver = false;
    RestDangerLine();
    goLinePfb->object().SetActive(false);
    InitCreateFruitStep();
    GlobalEvent::Dispatcher(GlobalEvents::Game_Start);
}

// `Init` has just filled the queue, so its head is used as it is; `CreateFruitStep` would move the
// queue up and lose the first draw. The preview is filled at once here, whereas later it changes
// when a new ball has grown.
void LevelManager::InitCreateFruitStep() {
    if (isGameOver) return;
    Log::Info("curBallShape: {}", GameCtr::I().curBallShape);
    CreateOnFruit(GameCtr::I().curBallShape);
    RefreshNextBallUI();
}

void LevelManager::CreateFruitStep() {
    // The delayed call may arrive after the game has ended, when no ball may appear in the emptied
    // hand.
    if (isGameOver) return;
    GameCtr::I().RefreshNext();
    CreateOnFruit(GameCtr::I().curBallShape);
}

void LevelManager::DelayCreateFruitStep(float duration) {
    CallAfter(duration, kCreateFruitStep);
}

// `targetFruit_cur` stays empty while the new ball grows, so that it can be neither aimed nor
// dropped, and `CanUseProp` is false. A ball of level 0 grows from 0.1 to 0.3 in `createSpeed`
// seconds; only then does it become the held ball and the preview move on.
void LevelManager::CreateOnFruit(int shape, TargetFruitFlag /*fruitFlag*/) {
    if (const Ref<FruitBall> held = std::exchange(targetFruit_cur, nullptr)) held->object().Destroy();
    if (shape == FruitBall::CoinBallIndex) AudioManager::Instance().Play(E_AudioType::Prop_coinBall);
    const Ref<FruitBall> ball = MakeBall(shape, spawnFruitPoint_parent, spawnFruitPoint_cur->position(), kNewBallScale);
    Scale(ball->object(), GetBallScale(shape), createSpeed).Ease(Ease::Linear).OwnedBy(this).OnComplete([this, ball] {
        targetFruit_cur = ball;
        RefreshNextBallUI();
    });
}

// The queue changes first, so that the preview drawn after the growth is right. With 2, 3, 1
// waiting, a coin ball gives coin, 2, 3: the ball in hand is replaced, but its level 2 shows as
// the next one.
void LevelManager::CreateOtherBall(int otherShape) {
    GameCtr::I().RefreshUseOtherBallShape(otherShape);
    CreateOnFruit(otherShape);
}

void LevelManager::CreateRainPropBall() {
    CreateOtherBall(FruitBall::RainBallIndex);
}

void LevelManager::CreateBombPropBall() {
    CreateOtherBall(FruitBall::BombBallIndex);
}

void LevelManager::CreateCoinBall() {
    CreateOtherBall(FruitBall::CoinBallIndex);
}

// Used for the held ball and for balls on the board alike; they differ in parent and starting
// scale. The shape is set before the looks, and `SetStatic` comes last so that the ball stays put
// until its owner lets it go.
FruitBall& LevelManager::MakeBall(int shape, Ref<Object> parent, Vector3 worldPos, float scale) const {
    FruitBall& ball = *CloneAt(*fruitTemplate, std::move(parent), worldPos, scale).Get<FruitBall>();
    ball.SetShape(shape);
    RefreshBall(ball, shape).SetStatic();
    return ball;
}

FruitBall& LevelManager::PlaceBall(int shape, Vector3 worldPos) {
    return MakeBall(shape, fruitNode, worldPos, GetBallScaleNum(shape));
}

// The real ball is made at once in full size but inactive, and a sprite grows from nothing in its
// place. When the sprite is full, it hands over and the ball starts to move. Two balls of level 3
// give one of level 4; two of `MaxBallIndex` return early, and neither the saved count nor the
// highest level changes.
void LevelManager::CreateLevelUpFruit(int shape, Vector3 worldPos) {
    const int level = shape + 1;
    if (level > FruitBall::MaxBallIndex) return;
    GameSave::Instance().SetLevelUpFruitCount(GameSave::Instance().LevelUpFruitCount() + 1);
    GameCtr::I().RefreshMaxLv(level);

    const Ref<FruitBall> ball = PlaceBall(level, worldPos);
    ball->object().SetActive(false);
    const Ref<FruitSpriteObj> popIn =
        CloneAt(*fruitSpriteObjTemplate, fruitSpriteObjNode, worldPos, 0).Get<FruitSpriteObj>();
    popIn->Attach(ball);
    // The id lets `EndPopIns` stop all running pop-ins together when the game ends.
    Scale(popIn->object(), GetBallScale(level), createSpeed).Ease(Ease::Linear).Id(kPopInTweenId).OnComplete([=] {
        if (popIn->HandOver()) ball->SetDynamicPopEnd();
        popIn->object().DestroyNow();
    });
}

FruitBall& LevelManager::RefreshBall(FruitBall& fruitBall, int shape) const {
    fruitBall.fruitSprite = GetBallSprite(shape);
    fruitBall.trailGradient = GetBallTrailGradient(shape);
    fruitBall.numTextOutLineColor = GetNumTextOutLineColor(shape);
    fruitBall.RefreshBall();
    return fruitBall;
}

void LevelManager::RefreshNextBallUI() const {
    const int shape = GameCtr::I().nextBallShape;
    nextBallImg->SetSprite(GetBallSprite(shape));
    FruitBall::WriteNumber(*nextBallNumText, shape, GetNumTextOutLineColor(shape));
}

// `GetScore` does the adding; the points are looked up again here just for the tip, so the score
// is not counted twice. A ball worth nothing shows no tip.
void LevelManager::AddScore(int scoreShape, int psShape, Vector3 targetPos, bool effect, bool isPsShapeMinusOne) {
    GetScore(scoreShape, psShape, targetPos, effect, isPsShapeMinusOne);
    const int points = GameCtr::I().GetScoreNum(scoreShape);
    if (points > 0) TipManager::I->ShowScore("+" + std::to_string(points), OnScreen(targetPos));
}

void LevelManager::GetScore(int scoreShape, int psShape, Vector3 pos, bool effect, bool isPsShapeMinusOne) {
    const int points = GameCtr::I().GetScoreNum(scoreShape);
    // `Score` is static and outlives this object, so it is `StartGame` that sets it back to 0.
    Score += points;
    if (points > 0) TweenTxtScoreTrans();
    // Does not depend on the points: a ball worth nothing can still play its effect.
    if (effect) GetEffect(psShape, pos, isPsShapeMinusOne);
}

void LevelManager::Burst(FruitBall& ball, bool isPsShapeMinusOne) {
    // Shape and position are read from the ball, so scoring has to come before the destruction.
    AddScore(ball.shape, ball.shape, ball.object().position(), true, isPsShapeMinusOne);
    ball.object().Destroy();
}

// The text is updated on each call, but a pulse that is running is not started again. Two merges
// within its 0.11 seconds show both totals and share one pulse; otherwise two tweens would pull at
// the same scale.
void LevelManager::TweenTxtScoreTrans() {
    txtScore->SetText(std::to_string(Score));
    if (std::exchange(IsTweenTxtScoreTrans, true)) return;
    Sequence(this)
        .Append(Scale(txtScore->object(), kScorePulseScale, kScoreSwellSeconds).Ease(Ease::InOutExpo))
        .Append(Scale(txtScore->object(), 1, kScoreSettleSeconds))
        .AppendCallback([this] { IsTweenTxtScoreTrans = false; });
}

// The highest level borrows the look below it even when `isPsShapeMinusOne` is false; special
// balls keep their own. With ten materials, level 5 minus one gives 4, and level 0 wraps round to
// 9, the last. The size is that of the level above `psShape`, as for the ball that a merge makes.
void LevelManager::GetEffect(int psShape, Vector3 pos, bool isPsShapeMinusOne) const {
    int look = psShape;
    if (!FruitBall::IsOtherShape(psShape) && (psShape == FruitBall::MaxBallIndex || isPsShapeMinusOne)) {
        look = (psShape > 0 ? psShape : static_cast<int>(ballEffectMaterials.size())) - 1;
    }
    const auto& materials = FruitBall::IsOtherShape(look) ? ballEffectOtherMaterials : ballEffectMaterials;
    Object& effect = CloneAt(*ballEffectObj, effectNode, pos, GetBallScaleNum(psShape + 1));
    // The index is worked out from the length of `ballSpriteList`, so the material lists must
    // match the sprite lists, or `at` throws.
    effect.Get<Renderer>()->SetMaterial(materials.at(GetBallIndex(look)));
}

}  // namespace game

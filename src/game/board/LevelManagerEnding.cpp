// The danger line, and the explosion with which a game ends.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/tools/TranformExtend.h"
#include "game/balls/FruitBall.h"
#include "game/balls/FruitSpriteObj.h"
#include "game/board/GameCtr.h"
#include "game/board/LevelManager.h"
#include "game/flow/GameSave.h"
#include "game/flow/GlobalEvents.h"

namespace game {
namespace {

constexpr float kTestPeriodSeconds = 0.25f;
// At four tests a second, the third hit in a row comes about half a second after the first.
constexpr int kHitsToLose = 3;
/// How far below the line a ball makes it blink.
constexpr float kNearBand = 0.75f;
constexpr float kBlinkSeconds = 0.9f;
constexpr float kExplosionSeconds = 2;
constexpr float kResultPauseSeconds = 1;

}  // namespace

void LevelManager::OnFrame() {
    // A ball that an ad has stopped at the top of a bounce only seems to rest there.
    if (isGameOver || Physics::held) return;
    _checkLineTimer += Clock::delta();
    if (_checkLineTimer >= kTestPeriodSeconds) {
        _checkLineTimer = 0;
        CheckDanger();
    }
    if (_dangerCount < kHitsToLose) return;
    // Set before `FinishGame`, so that later frames return early and the ending starts once.
    isGameOver = true;
    FinishGame();
}

// With the line at 3, a ball at 2.3 is near, since 2.3 + 0.75 passes it. A ball at 3.1 falling at
// speed 4 is near as well but no hit, because it is still moving. One test without a hit sets the
// count back to 0.
void LevelManager::CheckDanger() {
    const float line = dangerLine->object().position().y;
    bool hit = false;
    bool near = false;
    for (const Object* child : fruitNode->children()) {
        const Ref<FruitBall> ball = child->Get<FruitBall>();
        if (!ball || !ball->hasPutOnGame) continue;
        const float y = child->position().y;
        hit |= y > line && std::abs(ball->body2d->velocity().y) < minCollisionVelocityY;
        near |= y + kNearBand > line;
    }
    _dangerCount = hit ? _dangerCount + 1 : 0;
    if (hit) Log::Info("_dangerCount____{}", _dangerCount);
    near ? BlinkDangerLine() : RestDangerLine();
}

void LevelManager::BlinkDangerLine() const {
    // The tests come faster than a fade ends; starting over each time would keep the line almost
    // invisible.
    if (IsTweening(dangerLine)) return;
    dangerLine->color = kWhite.WithAlpha(0);
    TweenField(dangerLine, &SpriteRenderer::color, kWhite, kBlinkSeconds);
}

void LevelManager::RestDangerLine() const {
    // A fade left running would overwrite the resting colour.
    KillTweens(dangerLine);
    dangerLine->color = kWhite.WithAlpha(dangerLine_a);
}

// `OnFrame` tests nothing more once the game is over, so a blinking line has to be put to rest
// here.
void LevelManager::FinishGame() {
    _dangerCount = 0;
    RestDangerLine();
    GlobalEvent::Dispatcher(GlobalEvents::GameOver);
    // The held ball is one of these children.
    targetFruit_cur = nullptr;
    TranformExtend::DestroyChildren(*spawnFruitPoint_parent);
    StartRoutine(FinishExplodeFruits());
}

void LevelManager::EndPopIns() const {
    // The killed tweens no longer hand their balls over, so the loop does it. Unlike at a normal
    // end, `SetDynamicPopEnd` is not called. This has to happen before the balls in play are
    // gathered.
    KillTweens(kPopInTweenId);
    for (const auto& popIn : fruitSpriteObjNode->GetAllBelow<FruitSpriteObj>()) {
        popIn->HandOver();
        popIn->object().Destroy();
    }
}

// Bursts the balls from the top down, spread over two seconds: 20 balls go 0.1 seconds apart. An
// empty board skips the loop, so nothing is divided by zero.
Task<> LevelManager::FinishExplodeFruits() {
    EndPopIns();
    std::vector<Ref<FruitBall>> balls = FruitBall::AllInPlay(*fruitNode);
    std::ranges::sort(balls, std::greater(), [](const auto& ball) { return ball->object().position().y; });
    for (const Ref<FruitBall>& ball : balls) {
        // A ball may have left play during the waits; its turn then passes in silence and the pace
        // stays the same.
        if (FruitBall::InPlay(ball)) {
            ball->SetStatic();
            GameCtr::I().Audio_Eliminate();
            Burst(*ball, false);
        }
        co_await Seconds(kExplosionSeconds / static_cast<float>(balls.size()));
    }
    co_await Seconds(kResultPauseSeconds);

    // Compared after the last burst, since the bursts add to the score. Equalling the record does
    // not count as beating it.
    if (GameSave::Instance().HighScore() < Score) {
        GameCtr::I().isMaxScore = true;
        GameSave::Instance().SetHighScore(Score);
    }
    GlobalEvent::Dispatcher(GlobalEvents::GameShowResult);
}

}  // namespace game

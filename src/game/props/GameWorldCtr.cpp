/*
 * Carries out the bomb, rain and eliminate props on the balls in play. Bomb and eliminate send
 * pooled effects after their targets and burst each ball on arrival, while rain replaces its two
 * balls at once. Bomb effects fly a fixed curve as tweens; eliminate effects are steered frame by
 * frame from OnFrame through the shared list EliminateEffs. EliminatePropEnd is the lock between
 * the two halves of an eliminate: launching a flight clears it, and the end of the last flight
 * sets it again.
 */
#include "game/props/GameWorldCtr.h"

#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "game/balls/FruitBall.h"
#include "game/board/GameCtr.h"
#include "game/board/LevelManager.h"
#include "game/tips/EasyPoolMgr.h"

namespace game {
namespace {

constexpr std::size_t kEliminatedLevels = 3;
constexpr float kEliminateHitDistance = 0.5f;
/// An effect's picture points up.
constexpr float kUpDegrees = 90;

constexpr float kBombSpeed = 15;
/// How far the middle of a bomb effect's way may lie off the straight line, in x and in y.
constexpr float kBombSwerve = 1;

// The path is laid to where the ball is at launch and does not follow it. If the ball leaves play
// on the way, the effect returns to the pool without a burst.
void SendBombEffect(Vector3 from, const Ref<FruitBall>& ball) {
    const Ref<Object> effect = EasyPoolMgr::I->GetTarget(E_EasyPollType::BombEffect);
    effect->SetPosition(from);
    const Vector3 to = ball->object().position();
    const Vector3 swerve{Random::Range(-kBombSwerve, kBombSwerve), Random::Range(-kBombSwerve, kBombSwerve), 0};
    const std::vector path{from, (from + to) / 2.0f + swerve, to};
    // Time comes from the curve's length, so near and far balls are approached at the same average
    // speed: 30 units take 2 seconds.
    const float seconds = GameCtr::I().CalculateTotalLength(path) / kBombSpeed;

    const Sequence flight(effect);
    flight.Append(MoveAlong(effect, path, seconds, PathType::CatmullRom).Ease(Ease::OutSine)).Id("BombProp");
    flight.OnStep([=] {
        if (FruitBall::InPlay(ball)) return;
        // The pool may hand the effect out again, so this flight must let go of it.
        flight.Kill();
        EasyPoolMgr::I->PutTarget(E_EasyPollType::BombEffect, effect);
    });
    flight.OnComplete([=] {
        EasyPoolMgr::I->PutTarget(E_EasyPollType::BombEffect, effect);
        LevelManager::Instance->Burst(*ball, true);
    });
}

}  // namespace

void GameWorldCtr::EliminateEff::Advance() {
    // A flight whose ball has left play, or which got no effect from the pool, skips the burst but
    // still ends below; otherwise it would stay in the list and block the next eliminate.
    if (FruitBall::InPlay(fruitBall) && eliminateEffect) {
        if (!Approach()) return;
        LevelManager::Instance->Burst(*fruitBall, true);
    }
    EasyPoolMgr::I->PutTarget(E_EasyPollType::EliminateEffect, eliminateEffect);
    CheckEliminatePropEnd();
}

bool GameWorldCtr::EliminateEff::Approach() {
    const Vector3 target = fruitBall->object().position();
    const Vector3 way = target - eliminateEffect->position();
    moveDirection = Normalized(way);
    // A ball straight to the right gives an angle of 0, less 90, which turns the upward picture
    // clockwise to face it.
    eliminateEffect->SetEulerAngles({0, 0, std::atan2(way.y, way.x) * kRadiansToDegrees - kUpDegrees});
    // A long frame's step could otherwise jump over the ball, to and fro for ever.
    const float step = std::min(speed * Clock::delta(), glm::length(way));
    eliminateEffect->SetPosition(eliminateEffect->position() + moveDirection * step);
    // Measured in x and y alone, so a difference in depth does not delay the hit.
    return glm::length(Vector2(target - eliminateEffect->position())) < kEliminateHitDistance;
}

void GameWorldCtr::EliminateEff::CheckEliminatePropEnd() const {
    // Dropping the list's pointer does not destroy this entry yet, because the copy in OnFrame
    // still owns it while Advance runs.
    std::erase_if(EliminateEffs, [entry = eliminat](const auto& each) { return each.get() == entry; });
    if (!EliminateEffs.empty()) return;
    Log::Info("EliminatePropEnd");
    EliminatePropEnd = true;
}

void GameWorldCtr::OnFrame() {
    // A copy, since a flight that ends leaves the list.
    for (const auto& flight : std::vector(EliminateEffs)) flight->Advance();
}

void GameWorldCtr::Bomb(FruitBall& fruitBall_1, FruitBall& fruitBall_2) const {
    // The code below still reads the first ball's position and the second one's shape, so Burst
    // has to leave both balls readable.
    LevelManager::Instance->Burst(fruitBall_1, true);
    LevelManager::Instance->Burst(fruitBall_2, true);
    for (const auto& ball : FruitBall::AllInPlay(*trsFruitRoot)) {
        if (ball->shape == fruitBall_2.shape) SendBombEffect(fruitBall_1.object().position(), ball);
    }
}

void GameWorldCtr::Rain(FruitBall& fruitBall_1, FruitBall& fruitBall_2, Vector3 targetPos) const {
    // The shape and the position are read before the two balls are destroyed, and the score and
    // the new fruit come from them.
    const int shape = fruitBall_2.shape;
    LevelManager::Instance->AddScore(shape, shape, targetPos, true, false);
    LevelManager::Instance->CreateLevelUpFruit(shape, fruitBall_1.object().position());
    fruitBall_1.object().Destroy();
    fruitBall_2.object().Destroy();
}

void GameWorldCtr::Eliminate() const {
    if (!EliminatePropEnd) return;
    std::vector<int> levels = GetAllFruitsShapeList();
    // The list is sorted, so cutting it keeps the lowest levels: 2, 4, 5, 7 becomes 2, 4, 5. The
    // binary search below relies on the same order. With fewer than three levels, all are kept.
    levels.resize(std::min(levels.size(), kEliminatedLevels));
    for (const auto& ball : FruitBall::AllInPlay(*trsFruitRoot)) {
        if (!std::ranges::binary_search(levels, ball->shape)) continue;
        // Cleared just when a flight is added. Clearing it with no ball to hit would leave no
        // flight to set it again.
        EliminatePropEnd = false;
        AddEliminateEff(*ball);
    }
}

std::vector<int> GameWorldCtr::GetAllFruitsShapeList() const {
    std::set<int> levels;
    for (const auto& ball : FruitBall::AllInPlay(*trsFruitRoot)) {
        // Special balls have no level of their own to eliminate, so a board holding nothing else
        // yields an empty list and CanUseEliminate refuses.
        if (!ball->IsOtherBall()) levels.insert(ball->shape);
    }
    return {levels.begin(), levels.end()};
}

void GameWorldCtr::AddEliminateEff(FruitBall& fruitBall) const {
    // The entry is built in place because eliminat stores its own address; a copy would carry the
    // address of the original and could not remove itself.
    const auto flight = std::make_shared<EliminateEff>();
    flight->fruitBall = fruitBall;
    flight->eliminateEffect = EasyPoolMgr::I->GetTarget(E_EasyPollType::EliminateEffect);
    const Vector3 start = Camera::main()->ScreenToWorldPoint(trsEliminateBtn->position());
    if (flight->eliminateEffect) flight->eliminateEffect->SetPosition(start);
    EliminateEffs.push_back(flight);
}

}  // namespace game

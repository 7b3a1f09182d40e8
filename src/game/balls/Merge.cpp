/*
 * Carries a merge from contact to result. `Begin` marks both balls as dying and tweens them
 * towards a common point; when the decider's tween completes, `Finish` checks that both are still
 * there and lets a bomb, a rain ball or `LevelUp` settle the outcome. In between, the balls can be
 * taken away by other events, so the merge holds references and tests them again.
 */
#include "game/balls/Merge.h"

#include "engine/tween/ObjectTweens.h"
#include "game/balls/FruitBall.h"
#include "game/board/ComboCtrl.h"
#include "game/board/GameCtr.h"
#include "game/board/LevelManager.h"
#include "game/props/GameWorldCtr.h"

namespace game {
namespace {

constexpr float kDeciderCooldownSeconds = 0.18f;
constexpr float kOtherCooldownSeconds = 0.02f;
constexpr float kDeciderPullSeconds = 0.1f;
/// The other ball only leans in: the result comes long before it would arrive.
constexpr float kOtherPullSeconds = 0.99f;

bool MergesWithAny(int shape) {
    return shape == FruitBall::RainBallIndex || shape == FruitBall::BombBallIndex;
}

}  // namespace

// Two special balls never merge, even equal ones. A bomb (998) merges with level 5 and 4 with 4,
// but a coin ball (999) with neither a numbered nor a special ball.
bool Merge::Allowed(int shape, int otherShape) {
    if (FruitBall::IsOtherShape(shape) && FruitBall::IsOtherShape(otherShape)) return false;
    return shape == otherShape || MergesWithAny(shape) || MergesWithAny(otherShape);
}

Merge::Merge(FruitBall& decider, FruitBall& other, Object& touchedNode)
    : decider_(decider),
      other_(other),
      touchedNode_(touchedNode),
      target_((decider.object().position() + other.object().position()) / 2.0f) {}

void Merge::Begin(FruitBall& decider, FruitBall& other, Object& touchedNode) {
    decider.collisionCD = kDeciderCooldownSeconds;
    other.collisionCD = kOtherCooldownSeconds;
    // Each ball names the other as partner, so whichever is left can revive if the other vanishes.
    decider.DieWith(other);
    other.DieWith(decider);
    GameCtr::I().Vibrate();
    GameCtr::I().Audio_Eliminate();

    const Merge merge(decider, other, touchedNode);
    Move(other.object(), merge.target_, kOtherPullSeconds);
    // The callback keeps its own copy of `merge`, as the local one ends with this call. Only this
    // tween has a callback, so the result comes once.
    Move(decider.object(), merge.target_, kDeciderPullSeconds).OnComplete([merge] { merge.Finish(); });
}

void Merge::Finish() const {
    if (LevelManager::Instance->isGameOver || !FruitBall::InPlay(decider_) || !FruitBall::InPlay(other_)) return;
    // At most one of the two is special.
    const auto& [special, numbered] = other_->IsOtherBall() ? std::tie(other_, decider_) : std::tie(decider_, other_);
    // With two numbered balls `special` is simply the decider, and its level leads to the default
    // case.
    switch (special->shape) {
        case FruitBall::BombBallIndex:
            GameWorldCtr::I->Bomb(*special, *numbered);
            break;
        case FruitBall::RainBallIndex:
            GameWorldCtr::I->Rain(*special, *numbered, target_);
            break;
        default:
            LevelUp();
    }
    ComboCtrl::I->Synthesis();
}

void Merge::LevelUp() const {
    LevelManager& level = *LevelManager::Instance;
    // Destroyed objects last until the frame ends, so the decider is hidden at once. Its level and
    // position are read before it is destroyed.
    touchedNode_->SetActive(false);
    decider_->object().SetActive(false);
    level.AddScore(decider_->shape, decider_->shape, target_, true, false);
    level.CreateLevelUpFruit(decider_->shape, decider_->object().position());
    decider_->object().Destroy();
    other_->object().Destroy();
}

}  // namespace game

/*
 * Polls the pointer each frame and turns it into aiming while it is down and into a drop on the
 * frame it is released. Game_Start opens the gate `allowTouch` and GameOver closes it. The held
 * ball is shared with `LevelManager` through `targetFruit_cur`: a drop empties that reference, and
 * aiming does nothing until the next ball has grown and filled it again.
 */
#include "game/board/InputCtrl.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Pointer.h"
#include "foundation/events/GlobalEvent.h"
#include "framework/audio/AudioManager.h"
#include "game/balls/FruitBall.h"
#include "game/board/LevelManager.h"
#include "game/board/ballLine.h"
#include "game/flow/GlobalEvents.h"

namespace game {
namespace {

/// Times the frame's seconds: the share of the remaining way that the held ball covers in that frame.
constexpr float kFollowRate = 20;
constexpr float kNextBallDelaySeconds = 0.5f;

// Both the line's own object and `trsFollow` must move: the ray down is cast from the first, and
// the upper end is drawn at the second.
ballLine& HangAimLineFrom(Object& top) {
    ballLine& line = *LevelManager::Instance->goLinePfb;
    line.object().SetPosition(top.position());
    line.trsFollow = top;
    return line;
}

void StopAiming() {
    const LevelManager& level = *LevelManager::Instance;
    if (level.targetFruit_cur) level.targetFruit_cur->OrbGlowPsActive(false);
    HangAimLineFrom(*level.spawnFruitPoint_parent).object().SetActive(false);
}

}  // namespace

void InputCtrl::Wake() {
    Instance = this;
    allowTouch = false;
    Input::multiTouch = false;
}

void InputCtrl::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::Game_Start, this, &InputCtrl::EnableTouch);
    GlobalEvent::AddListener(GlobalEvents::GameOver, this, &InputCtrl::DisableTouch);
}

void InputCtrl::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::Game_Start, this, &InputCtrl::EnableTouch);
    GlobalEvent::RemoveListener(GlobalEvents::GameOver, this, &InputCtrl::DisableTouch);
}

void InputCtrl::OnFrame() {
    if (!allowTouch) return;
    if (Input::pointer().down) {
        UpdateTargetFruit();
    } else if (Input::pointer().released) {
        AddTargetFruit();
    }
}

bool InputCtrl::IsTouchUIObject() {
    Overlay::Raycast(Input::pointer().position, _results);
    return !_results.empty();
}

// Not a plain query: a refusal also stops the aiming. Both callers run it before they test for a
// ball, so the line is put away even with an empty hand.
bool InputCtrl::IsClick() {
    // A button that closes its window at once would otherwise let its release fall through onto the board.
    if (!IsTouchUIObject() && !Pointer::releasedOnUI()) return true;
    StopAiming();
    return false;
}

// The walls lie on either side of x = 0, so the sign comes from `limit` and the share is taken
// without one. On a screen 1000 wide, with a sprite of 200 at scale 0.5, the divisor is 500 - 50 =
// 450; a pointer at 725 gives 0.5, half the way to the right limit.
float InputCtrl::GetRealPosX() const {
    const LevelManager& level = *LevelManager::Instance;
    const FruitBall& ball = *level.targetFruit_cur;
    const float scale = LevelManager::GetBallScaleNum(ball.shape);
    const float halfSprite = std::floor(ball.fruitSprite.size().x / 2);
    const float halfScreen = std::floor(Screen::size().x / 2);
    const float share = (Input::pointer().position.x - halfScreen) / (halfScreen - scale * halfSprite);
    const float radius = scale * ball.fruitSprite.bounds().size.x / 2;
    const float limit = share >= 0 ? level.x_right - radius : level.x_left + radius;
    return limit * std::min(std::abs(share), 1.0f);
}

void InputCtrl::FollowPointer(Object& ball) const {
    Vector3 position = ball.position();
    // A frame of 1/60 s covers a third of the remaining way.
    position.x = Lerp(position.x, GetRealPosX(), kFollowRate * Clock::delta());
    ball.SetPosition(position);
}

void InputCtrl::UpdateTargetFruit() {
    const Ref<FruitBall> ball = LevelManager::Instance->targetFruit_cur;
    if (!IsClick() || !ball) return;
    ball->OrbGlowPsActive(true);
    FollowPointer(ball->object());
    ballLine& line = HangAimLineFrom(ball->object());
    line.SetShape(ball->shape);
    line.object().SetActive(true);
}

void InputCtrl::AddTargetFruit() {
    LevelManager& level = *LevelManager::Instance;
    const Ref<FruitBall> ball = level.targetFruit_cur;
    if (!IsClick() || !ball) return;
    FollowPointer(ball->object());
    // Must come before `targetFruit_cur` is emptied, because the glow is switched off through it.
    StopAiming();
    AudioManager::Instance().Play(E_AudioType::Drop);
    ball->BeginDrop();
    level.targetFruit_cur = nullptr;
    level.DelayCreateFruitStep(kNextBallDelaySeconds);
}

}  // namespace game

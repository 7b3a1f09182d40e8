/*
 * Plays and arranges the board by running the game frame by frame through `Driver`. A drop goes
 * through the pointer: press at a free point, wait until the held ball has followed, release.
 * `Hold`, `Place` and `SetProps` act on the game's objects directly instead. `Play` alternates
 * between closing offers and dropping balls until its time is up, the game ends or it quits.
 */
#include "app/playtest/BoardPlayer.h"

#include <fmt/core.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Overlay.h"
#include "game/balls/FruitBall.h"
#include "game/board/GameCtr.h"
#include "game/board/InputCtrl.h"
#include "game/board/LevelManager.h"
#include "game/flow/GameSave.h"

namespace app {
namespace {

/// World units within which the held ball counts as being under the pointer.
constexpr float kAimTolerance = 0.002f;
constexpr double kMostAimSeconds = 2;

// A window and one control below it that closes it. A window with two such controls has two
// entries, and the first that can be pressed is used.
struct Offer {
    const char* window;
    const char* closeControl;
};
/// Topmost first.
constexpr Offer kOffers[] = {
    {"StandInAd", "btnClose"},       {"UIRBGainRedBag", "btnGain"}, {"UIRBGainRedBag", "closeBtn"},
    {"UIGuideTutorial", "btnClose"}, {"UIPopBoxAd", "btnNo"},
};

Ref<FruitBall> HeldBall() {
    return LevelManager::Instance ? LevelManager::Instance->targetFruit_cur : nullptr;
}

bool GameHasEnded() {
    return LevelManager::Instance && LevelManager::Instance->isGameOver;
}

// Accepts 0 to `MaxBallIndex`, both included, and besides these the other shapes.
void CheckLevel(int level) {
    if ((level < 0 || level > FruitBall::MaxBallIndex) && !FruitBall::IsOtherShape(level)) {
        throw PlaytestError(fmt::format("there is no ball of level {}", level));
    }
}

/// A point above `x` that the interface leaves free; the flying box may be in the way of any one.
std::optional<Vector2> FreePoint(float x) {
    // Heights are shares of the screen, tried in this order. If the interface covers all four,
    // there is no point, and `TryDrop` gives up.
    for (const float height : {0.4f, 0.3f, 0.5f, 0.6f}) {
        if (const Vector2 point = Screen::size() * Vector2(x, height); !Overlay::TopmostAt(point)) return point;
    }
    return std::nullopt;
}

}  // namespace

int BoardPlayer::score() {
    return LevelManager::Score;
}

std::optional<int> BoardPlayer::heldLevel() {
    return HeldBall() ? std::optional(HeldBall()->shape) : std::nullopt;
}

std::vector<BoardPlayer::Ball> BoardPlayer::balls() {
    std::vector<Ball> balls;
    if (!LevelManager::Instance) return balls;
    for (const auto& ball : FruitBall::AllInPlay(*LevelManager::Instance->fruitNode)) {
        const Vector3 position = ball->object().position();
        const Vector2 size = ball->RingBounds().size;
        balls.push_back({ball->shape, position.x, position.y, size.x, size.y});
    }
    return balls;
}

// A paused or ended game is refused at once, since its steps only pass time and no ball could turn
// up during the wait.
void BoardPlayer::AwaitHeldBall() {
    driver_.RequireRunning();
    if (!driver_.WaitUntil([] { return static_cast<bool>(HeldBall()); })) throw PlaytestError("no ball is held");
}

void BoardPlayer::Drop(float x) {
    if (x < 0 || x > 1) throw PlaytestError("X runs from 0 to 1");
    AwaitHeldBall();
    if (!TryDrop(x)) throw PlaytestError("the board is covered");
}

bool BoardPlayer::TryDrop(float x) {
    const auto point = FreePoint(x);
    const Ref<FruitBall> ball = HeldBall();
    // Tested before the press, so a failure here runs no frame and leaves the pointer alone.
    if (!point || !ball) return false;

    Input::Press(*point);
    driver_.Step();
    // The wait also ends when the ball is gone or something has covered the point, since aiming is
    // then in vain.
    const auto aimed = [&] {
        return !ball || Overlay::TopmostAt(*point) ||
               std::abs(ball->object().position().x - InputCtrl::Instance->GetRealPosX()) < kAimTolerance;
    };
    // The result is ignored on purpose: even after 2 seconds without a good aim the pointer must
    // be released, or it would stay pressed.
    driver_.WaitUntil(aimed, kMostAimSeconds);
    Input::Release(*point);
    driver_.Step();
    // Another ball in hand counts as success just as an empty hand does; only the same ball still
    // held means that nothing fell.
    return HeldBall() != ball;
}

void BoardPlayer::Hold(int level) {
    CheckLevel(level);
    AwaitHeldBall();
    GameCtr::I().curBallShape = level;
    LevelManager::Instance->CreateOnFruit(level);
    // Makes sure that a ball is in hand when the caller goes on.
    AwaitHeldBall();
}

void BoardPlayer::Place(int level, Vector2 position) {
    CheckLevel(level);
    if (!LevelManager::Instance) throw PlaytestError("there is no board yet");
    LevelManager::Instance->PlaceBall(level, {position, 0}).BeginDrop();
}

void BoardPlayer::SetProps(int count) {
    if (count < 0) throw PlaytestError("a count cannot be negative");
    // Before the board is there, the saved counts have yet to be loaded.
    if (!LevelManager::Instance) throw PlaytestError("there is no board yet");
    GameSave& save = GameSave::Instance();
    for (const auto type : {E_PropType::Eliminate, E_PropType::RainBall, E_PropType::BombBall}) {
        // `PropDirty` is given the difference, not the total: to get from 5 to 3 it receives -2.
        save.PropDirty(type, count - save.GetPropNumByType(type), true);
    }
    driver_.Step();
}

bool BoardPlayer::DismissOffer() {
    bool open = false;
    for (const Offer& offer : kOffers) {
        const Ref<Object> window = Object::Find(offer.window);
        if (!window) continue;
        // Set even if no control is ready yet, so that `Play` drops nothing while a window is
        // open.
        open = true;
        // A control that is hidden or covered is passed over for the next entry. At most one is
        // tapped in a call.
        if (const auto control = window->FindBelow(offer.closeControl, Among::Active);
            control && !Driver::Obstacle(*control)) {
            driver_.Tap(*control);
            // Gives the window up to a second to be destroyed or hidden before anyone looks for
            // offers again.
            driver_.WaitUntil([&] { return !window || !window->activeInTree(); }, 1);
            break;
        }
    }
    return open;
}

void BoardPlayer::Play(double seconds) {
    driver_.RequireRunning();
    const double end = driver_.time() + seconds;
    double nextDrop = driver_.time();
    while (driver_.time() < end && !GameHasEnded() && !driver_.hasQuit()) {
        if (!DismissOffer() && HeldBall() && driver_.time() >= nextDrop) {
            // Counted from the start of the try and kept if it fails, so a covered board is tried
            // once a second and not on every frame.
            nextDrop = driver_.time() + 1;
            TryDrop(random_.Range(0.0f, 1.0f));
        }
        driver_.Step();
    }
    // Closes what is still open at the end, within the driver's usual patience.
    driver_.WaitUntil([this] { return !DismissOffer(); });
}

}  // namespace app

/*
 * Runs a loop of waiting and flying: `HideAndRearm` hides the box and calls `CheckEvent`, which
 * waits and calls `Fly`, whose end or a tap leads back to `HideAndRearm`. If earning is off when
 * the loop comes round, no flight is armed until `CheckEvent` is called again.
 */
#include "rewards/redbag/TopRoot.h"

#include <array>

#include "ads/facade/DrennicRPManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/windows/UIManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

constexpr const char* kFlightId = "EventUI_Box";
constexpr float kSecondsBetweenFlights = 30;
/// How long the box is seen at its start before it moves.
constexpr float kHoverSeconds = 1.5f;
/// In units a second.
constexpr float kSpeed = 120;
/// How far each point of the path may lie above or below its neighbours' middle.
constexpr float kStray = 200;

Vector3 Strayed(Vector3 point) {
    return point + Vector3(0, Random::Range(-kStray, kStray), 0);
}

// The ends are drawn first, then the middle, then the quarters, as each point needs its
// neighbours. With ends at heights 100 and -50, the middle is drawn around 25, from -175 to 225.
// Only the height strays, so from x 0 to 800 the points stand at 0, 200, 400, 600 and 800.
std::array<Vector3, 5> DrawPath(Vector3 from, Vector3 to) {
    std::array<Vector3, 5> path;
    path[0] = Strayed(from);
    path[4] = Strayed(to);
    path[2] = Strayed((path[0] + path[4]) / 2.0f);
    path[1] = Strayed((path[0] + path[2]) / 2.0f);
    path[3] = Strayed((path[2] + path[4]) / 2.0f);
    return path;
}

}  // namespace

void TopRoot::Start() {
    UIManager::AddBtnListener(object());
    HideAndRearm();
}

bool TopRoot::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &TopRoot::OnBtnClick);
}

void TopRoot::CheckEvent() {
    if (!DrennicRPManager::Instance().EarningSwitch() || FlyRBNode->active()) return;
    Log::Info("飞行宝箱");
    engine::DelayedCall(this, kSecondsBetweenFlights, [this] { Fly(); });
}

void TopRoot::LayFlight() {
    constexpr float kSamePlace = 1e-3f;
    // Runs when the tween starts, after the hover, and takes the box's place at that moment as the
    // first point. If this is within `kSamePlace` of the second point, the way starts at the
    // second instead, since two points in one place would make a piece of no length.
    std::array<Vector3, 5> points = path_;
    points.front() = FlyRBNode->localPosition();
    const bool moved = glm::distance(path_[1], points.front()) > kSamePlace;
    flight_.Lay(moved ? std::span<const Vector3>(points) : std::span(path_).subspan(1), PathType::CatmullRom,
                kResolution);
}

void TopRoot::Fly() {
    path_ = DrawPath(flyRBNodePos_1->localPosition(), flyRBNodePos_2->localPosition());
    // A total length of 600 takes 5 seconds, not counting the hover.
    const float seconds = DNGameManager::CalculateTotalLength(path_) / kSpeed;
    // Placed before it is shown, or the box would be seen for a moment where its last flight
    // ended.
    FlyRBNode->SetLocalPosition(path_.front());
    FlyRBNode->SetActive(true);
    // The callbacks hold only `this`, and the way is laid in kept room: a flight allocates nothing.
    MakeTween(FlyRBNode, seconds,
              [this](TweenAim /*aim*/) -> TweenPose {
                  LayFlight();
                  return [this](float share) { FlyRBNode->SetLocalPosition(flight_.PointAt(share)); };
              })
        .Delay(kHoverSeconds)
        .Ease(boxCurve)
        .Id(kFlightId)
        .OwnedBy(this)
        .OnComplete([this] { HideAndRearm(); });
}

void TopRoot::HideAndRearm() {
    // Must come first, because `CheckEvent` arms nothing while the box is active.
    FlyRBNode->SetActive(false);
    CheckEvent();
}

void TopRoot::OnBtnClick(Ref<Object> trsTarget) {
    if (trsTarget->name != "flyRbBtn") return;
    Log::Info("点击飞行宝箱");
    DrennicRPManager::Instance().ShowReward(true, {});
    // Left running, the flight would end in a second `HideAndRearm` and arm one flight too many.
    KillTweens(kFlightId);
    HideAndRearm();
    ThinkingAnalyticsManager::I->TrackFlyBoxClickEvent();
}

}  // namespace rewards

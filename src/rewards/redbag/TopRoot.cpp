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

void TopRoot::Fly() {
    const auto path = DrawPath(flyRBNodePos_1->localPosition(), flyRBNodePos_2->localPosition());
    const float seconds = DNGameManager::CalculateTotalLength(path) / kSpeed;
    FlyRBNode->SetLocalPosition(path.front());
    FlyRBNode->SetActive(true);
    MoveLocalAlong(FlyRBNode, {path.begin() + 1, path.end()}, seconds, PathType::CatmullRom)
        .Delay(kHoverSeconds)
        .Ease(boxCurve)
        .Id(kFlightId)
        .OwnedBy(this)
        .OnComplete([this] { HideAndRearm(); });
}

void TopRoot::HideAndRearm() {
    FlyRBNode->SetActive(false);
    CheckEvent();
}

void TopRoot::OnBtnClick(Ref<Object> trsTarget) {
    if (trsTarget->name != "flyRbBtn") return;
    Log::Info("点击飞行宝箱");
    DrennicRPManager::Instance().ShowReward(true, {});
    KillTweens(kFlightId);
    HideAndRearm();
    ThinkingAnalyticsManager::I->TrackFlyBoxClickEvent();
}

}  // namespace rewards

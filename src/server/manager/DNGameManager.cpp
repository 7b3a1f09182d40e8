/*
 * Keeps one manager alive across scenes and judges the server's answers for its callers.
 * `AddResident` creates the object, `Wake` publishes it as `I`, and the frame, pause and quit
 * hooks save the account. `HandlePublicResponse` turns an answer's code into a re-login or a stop
 * and tells the caller whether to go on, while questions about ads are passed to `AdsPort`.
 */
#include "server/manager/DNGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Pointer.h"
#include "platform/Device.h"
#include "server/account/DNDataManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/api/Http.h"
#include "server/manager/AdsPort.h"
#include "server/manager/Prompts.h"

namespace server {

void DNGameManager::AddResident() {
    if (Object::Find(kObjectName)) return;
    Object& resident = Object::Create(kObjectName);
    resident.Add<DNGameManager>();
    resident.Add<ThinkingAnalyticsManager>();
}

void DNGameManager::Wake() {
    I = self();
    object().KeepAcrossScenes();
}

void ManagerRelogin::Relogin() {
    if (DNGameManager::I) DNGameManager::I->ResetLogin();
}

void DNGameManager::Start() {
    Log::Info("DNGameManager-start");
}

// The account is saved from here, so that no change waits for a screen to be open or is lost with the process.
void DNGameManager::OnLateFrame() {
    DNDataManager::Instance().CheckSave();
}

void DNGameManager::OnPause(bool /*paused*/) {
    // Saves on pausing and on resuming alike. The pause matters more, since the system may end a
    // paused app without calling `OnQuit`.
    DNDataManager::Instance().CheckSave();
}

void DNGameManager::OnQuit() {
    DNDataManager::Instance().CheckSave();
}

bool DNGameManager::HandlePublicResponse(const PublicResponseData* answer, bool isShowMsg) {
    // Comes before the null check, so that a request without an answer does not leave the overlay
    // up.
    Prompts::CloseLoading();
    if (!answer) return false;
    if (isShowMsg && !answer->notice.msg.empty()) Prompts::Toast(answer->notice.msg);
    st = answer->st;

    // The re-login is started but not awaited, and the result is still false. A caller that wants
    // its request repeated must send it again, as `AdReward` does.
    if (answer->code == ResultCode::kLoginExpired) ResetLogin();
    if (answer->code == ResultCode::kForbidden) {
        Log::Info("禁止使用产品");
        isPauseGame = true;
        Prompts::Prohibit();
    }
    return answer->code == ResultCode::kSuccess;
}

void DNGameManager::OpenLoading() {
    Prompts::OpenLoading();
}

std::string DNGameManager::placement_idInterAd() const {
    return AdsPort::Current().GetAdPlacement_idInterAd();
}

std::string DNGameManager::placement_idRewardAd() const {
    return AdsPort::Current().GetAdPlacement_idRewardAd();
}

std::string DNGameManager::placement_idBannerAd() const {
    return AdsPort::Current().GetAdPlacement_idBannerAd();
}

void DNGameManager::ShowInterAd() {
    auto& account = DNDataManager::Instance();
    // Both conditions are tested before the pacing count is reset, so a refused call leaves the
    // count alone.
    if (!AdsPort::Current().PassLvNeedShowRBAD() || !account.IsEarningOn()) return;
    ThinkingAnalyticsManager::I->TrackButton_click_InterstitialEvent(
        {"INTERSTITIAL", "通关_不要关卡奖励", "通关", placement_idInterAd()});
    Log::Info("普通插屏接口调用");
    account.SetPassLvNotShowADNum(0);
    AdsPort::Current().ShowInterAd();
}

std::string DNGameManager::GetAdvertisingId() {
    const std::string id = Device::Current().AdvertisingId().value_or("DEFAULT");
    return id.empty() ? "none" : id;
}

std::string DNGameManager::getGUID() {
    return Random::Guid();
}

float DNGameManager::CalculateTotalLength(std::span<const Vector3> path) {
    float length = 0;
    // Starting at 1 gives an empty path or a single point the length 0. The points (0,0,0),
    // (3,4,0) and (3,4,12) give 5 + 12 = 17.
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

bool DNGameManager::IsClickUI() {
    return Pointer::IsOverUI();
}

void DNGameManager::LogData(std::string_view strType, std::string_view url, std::string_view data) {
    Http::LogData(strType, url, data);
}

}  // namespace server

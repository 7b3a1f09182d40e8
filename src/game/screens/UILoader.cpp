/*
 * Starts the services, preloads the game scene behind a timed bar and then releases it. Wake
 * creates the server objects that the later steps use, Start begins the load, and OnFrame decides
 * when the scene may activate.
 */
#include "game/screens/UILoader.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "server/account/DNDataManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/config/DNAdConfigManager.h"
#include "server/device/DeviceInfoBridge.h"
#include "server/manager/DNGameManager.h"

namespace game {
namespace {

constexpr float kFull = 100;
constexpr float kFillPerSecond = 50;

}  // namespace

void UILoader::AddResidentNode() {
    DNGameManager::AddResident();
}

void UILoader::Wake() {
    AddResidentNode();
    DNDataManager::Instance().Init();
}

void UILoader::Start() {
    const bool debugging = DNAdConfigManager::Instance().IsDebug();
    Log::SetEnabled(debugging);
    debugLogManager->SetActive(debugging);
    DeviceNative::DeviceInfoBridge::Init();
    StartRoutine(AsyncLoading());
}

Task<> UILoader::AsyncLoading() {
    operation = Scenes::Load(kGameScene);
    // Keeps the loaded scene from appearing until OnFrame lifts the hold.
    operation->allowActivation = false;
    while (!operation->done) co_await NextFrame();
}

void UILoader::OnFrame() {
    // A pause freezes the bar, and loadCompleted keeps the release and its analytics event from
    // happening twice.
    if (DNGameManager::I->isPauseGame || loadCompleted) return;
    // At 50 per cent a second the bar needs about 2 seconds. Its last step may pass 100, so
    // fullness is tested by comparison and not by equality.
    if (curProgressValue < kFull) curProgressValue += Clock::delta() * kFillPerSecond;
    uiBar->SetFillAmount(curProgressValue / kFull);
    if (curProgressValue < kFull || !DNGameManager::I->isStartGame) return;

    loadCompleted = true;
    operation->allowActivation = true;
    ThinkingAnalyticsManager::I->TrackEnterGameSceneEvent();
}

}  // namespace game

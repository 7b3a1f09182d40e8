/*
 * Forwards the buttons of a test panel to the ad code at two depths. Some go through
 * DrennicSDKManager, as the game's own requests do. Others take the first id of a fallback list
 * and show it on MAX or TopOn directly, after a call to AskForNobody on the bidding manager.
 * Nothing here loads an ad first, so a direct test depends on that placement being ready already.
 */
#include "ads/windows/TestADUI.h"

#include "ads/choice/DrennicADBiddingManager.h"
#include "ads/facade/DrennicSDKManager.h"
#include "ads/max/MaxADInitialize.h"
#include "ads/max/MaxBidding.h"
#include "ads/topon/TopAdManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "server/config/ServerSettings.h"
#include "server/manager/Prompts.h"

namespace ads {
namespace {

std::string TestId(const AdIds& fallback, AdFormat format) {
    // The list may be unset or empty, and both must be ruled out before front(), which is
    // undefined on an empty vector.
    const auto& ids = format == AdFormat::Rewarded ? fallback.REWARDED_VIDEO : fallback.INTERSTITIAL;
    return ids && !ids->empty() ? ids->front() : "";
}

bool ShowMaxTestAd(AdFormat format) {
    DrennicADBiddingManager& bidding = DrennicADBiddingManager::Instance();
    bidding.AskForNobody();
    return ShowMaxAdIfReady(format, TestId(ServerSettings::Current().fallbackMaxIds, format), bidding.MaxCustomData());
}

void ShowTopOnTestAd(AdFormat format) {
    DrennicADBiddingManager::Instance().AskForNobody();
    // The result can be dropped, since ShowTopOnAdIfReady logs an ad that is not ready. The MAX
    // buttons log that themselves.
    ShowTopOnAdIfReady(format, TestId(ServerSettings::Current().fallbackTopOnIds, format));
}

}  // namespace

void TestADUI::ChangeAD(bool isMaxAD) {
    // The switch is held by a shared singleton, so closing the panel does not undo it.
    DrennicRPManager::Instance().isMaxAD = isMaxAD;
}

void TestADUI::ShowReward() {
    DrennicSDKManager::Instance().ShowReward(true, nullptr);
}

void TestADUI::ShowInterAd() {
    DrennicSDKManager::Instance().ShowInterAd();
}

void TestADUI::DestroyBanner() {
    DrennicSDKManager::Instance().CloseBanner();
}

void TestADUI::ShowMaxReward() {
    if (!ShowMaxTestAd(AdFormat::Rewarded)) Log::Info("**DrennicADBiddingManager** Max ShowReward 没准备好");
}

void TestADUI::ShowMaxInterAd() {
    // Set before the show, and left set if the ad turns out not to be ready. ShowTopOnInterAd sets
    // no such flag itself.
    MaxBidding::Instance().isGetInterReward = true;
    if (!ShowMaxTestAd(AdFormat::Interstitial)) Log::Info("Max ShowInsert 没准备好");
}

void TestADUI::ShowTopOnReward() {
    ShowTopOnTestAd(AdFormat::Rewarded);
}

void TestADUI::ShowTopOnInterAd() {
    ShowTopOnTestAd(AdFormat::Interstitial);
}

void TestADUI::ShowIsReward() {
    DrennicADBiddingManager::Instance().uuid = Random::Guid();
    Log::Info("**DrennicADBiddingManager** IronSource ShowReward");
}

void TestADUI::ShowBanner() {
    Prompts::AskForRestart();
}

void TestADUI::ShowMaxMediationDebugger() {
    MaxNetwork::Current().OpenDebugger();
}

void TestADUI::showTopDebuggerUI() {
    TopOnNetwork::Current().OpenDebugger();
}

}  // namespace ads

/*
 * Hands each call of the port on to a singleton and keeps no state of its own. Network starts and
 * placements go to the bidding manager, the general start and the plain interstitial to the SDK
 * manager, and the pass-level question to the ad rules.
 */
#include "ads/MediationPort.h"

#include "ads/choice/DrennicADBiddingManager.h"
#include "ads/facade/DrennicSDKManager.h"
#include "ads/rules/AdConfig.h"

namespace ads {

void MediationPort::Init() {
    DrennicSDKManager::Instance().Init();
}

void MediationPort::MaxInitOpenAd() {
    DrennicADBiddingManager::Instance().MaxInitOpenAd();
}

void MediationPort::TopOnInit() {
    DrennicADBiddingManager::Instance().TopOnInit();
}

std::string MediationPort::GetAdPlacement_idInterAd() {
    return DrennicADBiddingManager::Instance().GetAdPlacement_idInterAd();
}

// Unlike the interstitial getter, this one recomputes both price books before it answers.
std::string MediationPort::GetAdPlacement_idRewardAd() {
    return DrennicADBiddingManager::Instance().GetAdPlacement_idRewardAd();
}

std::string MediationPort::GetAdPlacement_idBannerAd() {
    return DrennicADBiddingManager::Instance().GetAdPlacement_idBannerAd();
}

bool MediationPort::PassLvNeedShowRBAD() {
    return AdConfig::Instance().PassLvNeedShowRBAD();
}

void MediationPort::ShowInterAd() {
    DrennicSDKManager::Instance().ShowInterAd();
}

}  // namespace ads

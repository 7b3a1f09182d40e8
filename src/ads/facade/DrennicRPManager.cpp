/*
 * Forwards the ad calls of the facade to the one `DrennicADBiddingManager`, logging most of them
 * on the way. A rewarded request comes either as a bare callback or as a shared `RewardedRequest`,
 * and each form enters the bidding manager by its own method. The splash callback is not
 * forwarded: it is wrapped here and waits in a hook for the host to run.
 */
#include "ads/facade/DrennicRPManager.h"

#include <memory>
#include <stdexcept>

#include "ads/choice/DrennicADBiddingManager.h"
#include "engine/core/Log.h"

namespace ads {
namespace {

DrennicADBiddingManager& bidding() {
    return DrennicADBiddingManager::Instance();
}

void LogCall(std::string_view what) {
    Log::Info("**DrennicRPManager** {}", what);
}

}  // namespace

void DrennicRPManager::Init() {
    LogCall("Init begin");
    bidding().MaxInitOpenAd();
    bidding().TopOnInit();
}

void DrennicRPManager::ShowReward(bool isReward, CoinsChangedCallback callBack) {
    LogCall("ShowReward+ShowInterOrReward  DrennicADBiddingManager");
    bidding().ShowInterOrReward(isReward, std::move(callBack));
}

void DrennicRPManager::ShowReward(std::shared_ptr<RewardedRequest> request) {
    LogCall("ShowReward+ShowInterOrReward  DrennicADBiddingManager");
    bidding().Ask(std::move(request));
}

void DrennicRPManager::ShowRewardInterAd() {
    LogCall("ShowRewardInterAd");
    bidding().ShowRewardInterAd();
}

void DrennicRPManager::ShowInterAd() {
    LogCall("ShowInsert");
    bidding().ShowInterAd();
}

void DrennicRPManager::ShowBanner() {
    LogCall("ShowBanner");
    bidding().ShowBanner();
}

void DrennicRPManager::CloseBanner() {
    LogCall("CloseBanner");
    bidding().CloseBanner();
}

void DrennicRPManager::DestroyBanner() {
    LogCall("DestroyBanner");
    // The same call as in `CloseBanner`, so the two facade methods differ in their log line alone.
    bidding().CloseBanner();
}

void DrennicRPManager::ShowMRecAds() {
    bidding().ShowMRecAds();
}

void DrennicRPManager::HideMRec() {
    bidding().HideMRec();
}

void DrennicRPManager::DestroyMRec() {
    bidding().DestroyMRec();
}

bool DrennicRPManager::EarningSwitch() {
    return bidding().EarningSwitch();
}

void DrennicRPManager::ShowSplashAds(VoidCallback callback) {
    // Copies of the hook share `held`, so running one of them uses up the callback for all.
    showSplashAdsCallback = [held = std::make_shared<VoidCallback>(std::move(callback))] {
        // The callback is taken out before it runs, so one that sets off the hook again finds it
        // empty, and `InvokeIfSet` skips an empty callback.
        InvokeIfSet(std::exchange(*held, nullptr));
    };
}

void DrennicRPManager::AddOnReward(const TwoParamStrAndDoubleCallback& /*callback*/) {
    throw std::logic_error("AddOnReward is not implemented");
}

void DrennicRPManager::DebugInfo(std::string_view msg) {
    Log::Info("{}", msg);
}

}  // namespace ads

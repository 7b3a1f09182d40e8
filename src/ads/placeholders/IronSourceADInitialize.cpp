/*
 * Answers from the saved strategy whether ironSource may bid for a format. The other methods only
 * write to the log: they load and show nothing, and change no field.
 */
#include "ads/placeholders/IronSourceADInitialize.h"

#include <algorithm>

#include "ads/choice/DrennicADBiddingManager.h"
#include "engine/core/Log.h"
#include "server/account/DNDataManager.h"

namespace ads {

bool IronSourceADInitialize::BidsFor(std::string_view format) {
    // The words must match exactly: with "BANNER" listed, `kBanner` gives true and "banner" gives
    // false. A word listed twice still gives true, and an empty list gives false for every format.
    return std::ranges::count(DNDataManager::Instance().adConf().IRONSOURCE, format) > 0;
}

void IronSourceADInitialize::OnPause(bool paused) {
    Log::Info("IronSource paused: {}", paused);
}

void IronSourceADInitialize::SdkInitializationCompletedEvent() {
    Log::Info("IronSource SdkInitializationCompletedEvent");
}

void IronSourceADInitialize::ShowRewardedVideo() {
    Log::Info("IronSource ShowRewardedVideo");
    Log::Info("IronSource atid {}", DrennicADBiddingManager::Instance().uuid);
}

void IronSourceADInitialize::LoadInterstitial() {
    Log::Info("IronSource LoadInterstitial");
}

void IronSourceADInitialize::ShowInterstitial() {
    Log::Info("IronSource ShowInterstitial");
}

void IronSourceADInitialize::LoadBanner() {
    Log::Info("IronSource LoadBanner");
}

void IronSourceADInitialize::HideBanner() {
    Log::Info("IronSource HideBanner");
}

void IronSourceADInitialize::DestroyBanner() {
    Log::Info("IronSource DestroyBanner");
}

}  // namespace ads

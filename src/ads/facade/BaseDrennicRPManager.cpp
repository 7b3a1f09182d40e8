/*
 * Answers a rewarded request on the spot and merely logs the plain interstitial and banner calls.
 */
#include "ads/facade/BaseDrennicRPManager.h"

#include "engine/core/Log.h"

namespace ads {

void BaseDrennicRPManager::ShowReward(bool /*isReward*/, CoinsChangedCallback callBack) {
    InvokeIfSet(onReward, isSuccess, "1");
    Log::Info("激励视屏播放成功");
    // `isSuccess` is read again here, so a change made by `onReward` counts.
    InvokeIfSet(std::move(callBack), isSuccess, RewardResponseData{});
}

void BaseDrennicRPManager::ShowInterAd() {
    Log::Info("插屏播放");
}

void BaseDrennicRPManager::ShowBanner() {
    Log::Info("Banner播放");
}

void BaseDrennicRPManager::CloseBanner() {
    Log::Info("Banner关闭");
}

}  // namespace ads

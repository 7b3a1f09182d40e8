#pragma once

// What both networks' drivers tell the server connection about an ad.

#include <string>

#include "ads/facade/Callbacks.h"

namespace ads {

/// The formats as analytics knows them.
namespace ReportedFormat {
inline constexpr const char* kRewarded = "REWARDED";
/// An interstitial in place of a rewarded ad.
inline constexpr const char* kInterForReward = "INTER";
inline constexpr const char* kPlainInterstitial = "Interstitial";
inline constexpr const char* kAppOpen = "SPLASH";
inline constexpr const char* kBanner = "BANNER";
}  // namespace ReportedFormat

/// Completes `claim` with its duration and the player's part, starts it without waiting for the request whose ad is on
/// show, and notes for analytics where the coins come from.
void ClaimReward(RewardRequestData claim, std::string reportedFormat, std::string adSource);

/// For an ad that was to earn a reward and could not be displayed.
void ReportShowFailure(const VoidCallback& onNormalVideoCallback);

}  // namespace ads

#pragma once

#include <cstddef>

#include "platform/Floor.h"

namespace platform {

enum class AdFormat {
    // These fill the screen.
    Rewarded,
    Interstitial,
    AppOpen,
    RewardedInterstitial,
    // These lie over a part of it, centred at the bottom.
    Banner,
    MRec,
};

inline constexpr std::size_t kAdFormatCount = static_cast<std::size_t>(AdFormat::MRec) + 1;

/// An eCPM is what this many showings earn.
inline constexpr int kShowingsPerEcpm = 1000;

}  // namespace platform

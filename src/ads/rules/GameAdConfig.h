#pragma once

#include "ads/Floor.h"

namespace ads {

/// Switches for where ads appear. A build may register one with `Resources` under `kPath`.
struct GameAdConfig {
    static constexpr const char* kPath = "AdConfig/GameAdConfig";
    /// An interval that no player reaches.
    static constexpr int kNever = 9999;

    bool gaming_state = false;
    int gaming_num = 0;
    bool passLv_state = false;
    int passLv_interval = kNever;
    bool passLv_close_interstitial_state = false;
    bool passLv_interstitial_state = false;
    int passLv_interstitial_interval = kNever;
    int result_noWatchAd_continue_type = 0;
    bool passLv_video_intertitial_mutex_state = false;
    bool banner_state = false;
    bool withdrawLayer_interstitial_state = false;
};

}  // namespace ads

#pragma once

#include "ads/Floor.h"

namespace ads {

/// Limits on videos and red packets. Intervals and time limits are in seconds.
struct GameConfigParam {
    int hall_redPacket_interval = 30;
    int game_video_time_limit = 30;
    int game_video_synthesisTimes_limit = 1;
    bool isShowFullScreen = false;
    int passLv_video_time_limit = 1;
    bool isShowFullScree_gameRedPacket = true;
};

}  // namespace ads

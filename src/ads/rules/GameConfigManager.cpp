/*
 * Reads the parameters from `DrennicRPManager` at each call, so new ones count at once.
 */
#include "ads/rules/GameConfigManager.h"

#include "ads/facade/DrennicRPManager.h"

namespace ads {

const std::optional<GameConfigParam>& GameConfigManager::GameConfigParam() const {
    return DrennicRPManager::Instance().gameConfigParam;
}

bool GameConfigManager::ShowPassLvPopUp() const {
    // Without parameters the limit is 0 seconds. Elapsed time is cut to whole seconds: against a
    // limit of 30, 29.9 counts as 29 and is too early.
    const std::chrono::seconds limit(GameConfigParam() ? GameConfigParam()->game_video_time_limit : 0);
    return std::chrono::duration_cast<std::chrono::seconds>(DateTimeExtend::Now() - lastVideoTime) >= limit;
}

int GameConfigManager::GetGameHbNum() const {
    return GameConfigParam() ? GameConfigParam()->game_video_synthesisTimes_limit : 1;
}

bool GameConfigManager::IsShowFullScree_gameRedPacket() const {
    return GameConfigParam() && GameConfigParam()->isShowFullScree_gameRedPacket;
}

}  // namespace ads

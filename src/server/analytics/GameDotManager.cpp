/*
 * Writes level events to the log, turning levels counted from 0 into names counted from 1.
 */
#include "server/analytics/GameDotManager.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"

namespace server {
namespace {

constexpr int kReportedLevels = 999;

}  // namespace

GameDotManager& GameDotManager::I() {
    return Lasting<GameDotManager>();
}

void GameDotManager::SetPlayerLevel(int level) {
    Log::Info("调用服务接口: setPlayerLevel : {}", level);
}

std::string GameDotManager::LevelToString(int level) {
    return fmt::format("Level{:0>3}", level);
}

void GameDotManager::ReportLevel(std::string_view what, int level) {
    // Level 998 still goes out, as "Level999"; from 999 on nothing is logged, which keeps the
    // names at three digits.
    if (level < kReportedLevels) Log::Info("调用服务接口: {} : {}", what, LevelToString(level + 1));
}

}  // namespace server

#pragma once

#include <string>
#include <string_view>

#include "server/analytics/GameDot.h"

namespace server {

/// A second event facade, with no service behind it: levels reach the log, custom events go nowhere.
class GameDotManager {
public:
    static GameDotManager& I();

    // Levels count from 0, and only the first 999 are reported.
    void LevelStart(int level) { ReportLevel("levelStart", level); }
    void LevelFail(int level) { ReportLevel("levelFail", level); }
    void LevelComplete(int level) { ReportLevel("levelComplete", level); }
    void SetPlayerLevel(int level);
    /// 7 gives "Level007".
    static std::string LevelToString(int level);

    void CustomerEvent(std::string_view /*eventName*/, std::string_view /*eventValue*/ = {}) {}

private:
    static void ReportLevel(std::string_view what, int level);

    /// Stays clear, since no event is ever held back for sending.
    [[maybe_unused]] bool isDirty_ = false;
};

}  // namespace server

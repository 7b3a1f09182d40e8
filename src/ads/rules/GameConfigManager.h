#pragma once

#include <optional>

#include "ads/rules/GameConfigParam.h"
#include "engine/core/Component.h"
#include "server/device/DateTimeExtend.h"

namespace ads {

/// Applies the facade's `gameConfigParam`, with a fallback for each limit while there is none.
class GameConfigManager : public Behaviour<GameConfigManager> {
public:
    static inline Ref<GameConfigManager> I;

    bool isOpenBoxTime = false;
    DateTimeExtend::LocalTime lastVideoTime = std::chrono::floor<std::chrono::days>(DateTimeExtend::Now());

    const std::optional<ads::GameConfigParam>& GameConfigParam() const;
    /// Despite its name, true when there are parameters.
    bool GameConfigParamIsNull() const { return GameConfigParam().has_value(); }
    /// The cooldown since the last video has run out.
    bool ShowPassLvPopUp() const;
    void ResetTime() { lastVideoTime = DateTimeExtend::Now(); }
    int GetGameHbNum() const;
    bool IsShowFullScree_gameRedPacket() const;

private:
    void Wake() override { I = self(); }
};

}  // namespace ads

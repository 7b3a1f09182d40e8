#pragma once

#include "foundation/saves/SerializableDictionary.h"
#include "server/records/RewardRecords.h"
#include "server/records/StrategyRecords.h"

namespace server {

/// A claim that has been sent and not yet answered, with what its screen earns if it is granted.
struct PendingReward {
    RewardRequestData claim;
    std::string earning;
    JSON_RECORD(PendingReward, (), claim, earning)
};

/// The player's standing with the server, as it is stored. The field names are the stored keys.
struct DNDataSave {
    using WithDrawList = SerializableDictionary<std::string, int>;

    /// Absent before the first login and during a re-login.
    std::optional<std::string> access_token;
    int st = 0;
    // The balances as the server last reported them.
    int udCoin = 0;
    float udAmount = 0;
    std::string cid;
    std::optional<ADStrategyResponseData> aDStrategyResponseData;
    // Counters of the ad rules.
    int passLvNotShowADNum = 0;
    int failNum_Ad = 0;
    int resetNum_Ad = 0;
    bool isTutorial_WithDraw = false;
    bool isRate = false;
    /// A first login has run to its end.
    bool isLogin = false;
    /// An ad has been shown, from when on attribution is active.
    bool isFistLookAd = false;
    /// Of the latest attempt at a first login, in local ticks.
    std::int64_t fistGameTime = 0;
    int tenjinConnectCount = 0;
    // The app keys of the last good strategy.
    std::string maxAppKey;
    std::string topOnAppKey;
    /// From a returning player's start-up to the first grant, during which the app keys are not compared.
    bool loginRecordStrategy = false;
    /// Oldest first. A kill while they are under way loses nothing: the next launch sends them again.
    std::vector<PendingReward> pendingRewards;
    JSON_RECORD(DNDataSave, (), access_token, st, udCoin, udAmount, cid, aDStrategyResponseData, passLvNotShowADNum,
                failNum_Ad, resetNum_Ad, isTutorial_WithDraw, isRate, isLogin, isFistLookAd, fistGameTime,
                tenjinConnectCount, maxAppKey, topOnAppKey, loginRecordStrategy, pendingRewards)
};

}  // namespace server

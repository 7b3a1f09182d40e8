#pragma once

#include <functional>

#include "server/records/PublicResponseData.h"

namespace server {

/// The claim for one completed ad.
struct RewardRequestData {
    /// "DOUBLE" for the popup's second grant, else "COMMON".
    std::string scene;
    float ecpm = 0;
    /// The id of the request that the ad served.
    std::string atid;
    /// The ad's unit or placement id.
    std::string auid;
    // When the ad began and ended, in UTC milliseconds, and the difference.
    std::int64_t pbTs = 0;
    std::int64_t peTs = 0;
    std::int64_t pDur = 0;
    std::string adPlatform;
    std::string adFormat;
    std::string adNetwork;
    std::string userSrc;
    /// The last click as "x,y", or empty.
    std::string lastC;
    JSON_RECORD(RewardRequestData, (), scene, ecpm, atid, auid, pbTs, peTs, pDur, adPlatform, adFormat, adNetwork,
                userSrc, lastC)
};

/// The grant (`reward…`) and the balances after it (`ud…`). The numbers are texts in the culture "en".
struct RewardData {
    std::string udAmount;
    std::string rewardAmount;
    std::string udCoin;
    std::string rewardCoin;
    std::string currencyCode;
    /// `kYes` offers a second grant.
    std::string doubleSwitch;
    JSON_RECORD(RewardData, (), udAmount, rewardAmount, udCoin, rewardCoin, currencyCode, doubleSwitch)
};
using RewardResponseData = ResponseData<RewardData>;

/// Hears how a claim ended. A success comes with an answer that has its `data`; a failure with none.
using CoinsChangedCallback = std::function<void(bool success, const std::optional<RewardResponseData>& answer)>;

/// What MAX is given with a rewarded show, encrypted, to pass on to the game's server.
struct MaxCustomData {
    std::string bundle;
    int vc = 0;
    std::string atid;
    std::int64_t ts = 0;
    std::string androidid;
    JSON_RECORD(MaxCustomData, (), bundle, vc, atid, ts, androidid)
};

}  // namespace server

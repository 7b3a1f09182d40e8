#pragma once

#include "server/records/UserRecords.h"

namespace server {

struct ADStrategyRequestData {
    /// "START" at launch, "REWARD" after a grant.
    std::string scene;
    std::optional<IpInfo> ipInfo;
    JSON_RECORD(ADStrategyRequestData, (), scene, ipInfo)
};

/// One network's unit, placement or slot ids for each format.
struct AdIds {
    using List = std::vector<std::string>;

    List BANNER;
    // An empty list withdraws the ads that are loaded; a missing one leaves them.
    std::optional<List> REWARDED_VIDEO;
    std::optional<List> INTERSTITIAL;
    /// The app-open ad.
    List SPLASH;
    JSON_RECORD(AdIds, (), BANNER, REWARDED_VIDEO, INTERSTITIAL, SPLASH)
};
using MAXID = AdIds;
using TopOn = AdIds;
using BiGo = AdIds;

struct AdConf {
    /// The formats in which that network takes part in the price choice.
    std::vector<std::string> IRONSOURCE;
    MAXID MAX_ID;
    TopOn TOPON_ID;
    BiGo BIGO_ID;
    std::string maxAppKey;
    std::string ironSourceAppKey;
    std::string topOnAppKey;
    std::string topOnAppId;
    std::string bigoAppId;
    JSON_RECORD(AdConf, (), IRONSOURCE, MAX_ID, TOPON_ID, BIGO_ID, maxAppKey, ironSourceAppKey, topOnAppKey, topOnAppId,
                bigoAppId)
};

struct ADStrategyData {
    /// 1 turns the cash features on.
    int earningSwitch = 0;
    /// 1 shows the main screen's reward box.
    int dsaSw = 0;
    std::string interactiveAdUrl;
    std::string groupLink;
    std::optional<AdConf> adConf;
    std::vector<std::string> stopSubAdSrc;
    JSON_RECORD(ADStrategyData, (), earningSwitch, dsaSw, interactiveAdUrl, groupLink, adConf, stopSubAdSrc)
};
using ADStrategyResponseData = ResponseData<ADStrategyData>;

}  // namespace server

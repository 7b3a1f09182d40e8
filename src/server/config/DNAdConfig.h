#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "server/Floor.h"

namespace server {

/// The build's own settings. The app registers one with `Resources` under `kPath`.
struct DNAdConfig {
    static constexpr const char* kPath = "DNAdConfig/DNAdConfig";

    /// Replaces every good strategy of the server with one made of the keys and ids below.
    bool Test = false;
    /// Switches on the log and its console.
    bool Debug = false;

    // The test strategy.
    std::string maxKey;
    std::vector<std::string> maxRewardAd;
    std::vector<std::string> maxInterAd;
    std::vector<std::string> maxBannerAd;
    std::vector<std::string> maxOpenAd;
    std::string isKey;
    std::string toponKey;
    std::string toponID;
    std::vector<std::string> toponReward;
    std::vector<std::string> toponInter;
    std::string Admob;

    // The analytics project, its receiver and the app's code there.
    std::string appID;
    std::string serverURL;
    std::string appcode;

    // Attribution.
    std::string APIKey;
    std::vector<std::string> TenjinSymbol;

    // Addresses of the legal pages.
    std::string UserAgreement;
    std::string UserPrivacy;

    // The app itself. The server knows it by `PackageName`.
    std::string ProductName;
    std::string PackageName;
    std::string Version;
    std::string BuildVersion;
    JSON_RECORD(DNAdConfig, (), Test, Debug, maxKey, maxRewardAd, maxInterAd, maxBannerAd, maxOpenAd, isKey, toponKey,
                toponID, toponReward, toponInter, Admob, appID, serverURL, appcode, APIKey, TenjinSymbol, UserAgreement,
                UserPrivacy, ProductName, PackageName, Version, BuildVersion)
};

}  // namespace server

#pragma once

#include <optional>

#include "foundation/singletons/Singleton.h"
#include "server/config/DNAdConfig.h"

namespace server {

/// Loads the configuration asset once, and reads its fields.
class DNAdConfigManager : public Singleton<DNAdConfigManager> {
public:
    /// While the asset is missing, each call logs an error, gives the defaults, and leaves the next to try again.
    const server::DNAdConfig& DNAdConfig();

    bool Test() { return DNAdConfig().Test; }
    bool IsDebug() { return DNAdConfig().Debug; }
    const std::string& maxKey() { return DNAdConfig().maxKey; }
    const std::vector<std::string>& maxRewardAd() { return DNAdConfig().maxRewardAd; }
    const std::vector<std::string>& maxInterAd() { return DNAdConfig().maxInterAd; }
    const std::vector<std::string>& maxBannerAd() { return DNAdConfig().maxBannerAd; }
    const std::vector<std::string>& maxOpenAd() { return DNAdConfig().maxOpenAd; }
    const std::string& IsKey() { return DNAdConfig().isKey; }
    const std::string& TopOnKey() { return DNAdConfig().toponKey; }
    const std::string& TopOnId() { return DNAdConfig().toponID; }
    const std::vector<std::string>& TopOnReward() { return DNAdConfig().toponReward; }
    const std::vector<std::string>& TopOnInter() { return DNAdConfig().toponInter; }
    const std::string& Admob() { return DNAdConfig().Admob; }
    const std::string& TaAppID() { return DNAdConfig().appID; }
    const std::string& TaServerURL() { return DNAdConfig().serverURL; }
    const std::string& TaAppcode() { return DNAdConfig().appcode; }
    const std::string& TenjinAPIKey() { return DNAdConfig().APIKey; }
    const std::vector<std::string>& TenjinSymbol() { return DNAdConfig().TenjinSymbol; }
    const std::string& UserAgreement() { return DNAdConfig().UserAgreement; }
    const std::string& UserPrivacy() { return DNAdConfig().UserPrivacy; }
    const std::string& ProductName() { return DNAdConfig().ProductName; }
    const std::string& PackageName() { return DNAdConfig().PackageName; }
    const std::string& Version() { return DNAdConfig().Version; }
    const std::string& BuildVersion() { return DNAdConfig().BuildVersion; }

    /// Changes the asset in memory only.
    void SetTest(bool test);

private:
    std::optional<server::DNAdConfig> m_DNAdConfig;
};

}  // namespace server

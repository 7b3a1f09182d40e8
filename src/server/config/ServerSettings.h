#pragma once

#include "engine/core/Lasting.h"
#include "server/records/StrategyRecords.h"

namespace server {

/// Where the server is, and what the client shares with it. The app fills in `Current` before the first request.
struct ServerSettings {
    static ServerSettings& Current() { return Lasting<ServerSettings>(); }

    /// Without a trailing "/". It must be https, unless it is a loopback address.
    std::string baseUrl;
    /// 24 characters, whose own bytes are the AES key.
    std::string aesKey;
    /// 16 characters that end the signed text of the device record.
    std::string signConstant;
    /// A public service that answers with `IpInfo`.
    std::string ipInfoUrl;
    /// The store page that a good rating leads to.
    std::string storeUrl;
    // The ids of the strategy that stands in when the first login fails.
    MAXID fallbackMaxIds{.REWARDED_VIDEO = AdIds::List{"a4f08b2e93c51d6b", "c7d04e9a51b2f6e3"},
                         .INTERSTITIAL = AdIds::List{"7c9d41f0e3b86d27", "e2a85c0f97d4b163"}};
    TopOn fallbackTopOnIds{.REWARDED_VIDEO = AdIds::List{"p3vy8gt6jmwu2e"},
                           .INTERSTITIAL = AdIds::List{"k7qe2rw9dxhapz"}};
    JSON_RECORD(ServerSettings, (), baseUrl, aesKey, signConstant, ipInfoUrl, storeUrl, fallbackMaxIds,
                fallbackTopOnIds)
};

}  // namespace server

#pragma once

// What the networks are given to pass on to the game's server, by which it matches their reports with the claims.

#include <cstdint>
#include <string>

#include "ads/Floor.h"
#include "server/records/RewardRecords.h"

namespace ads {

struct TopOnCustomData : MaxCustomData {
    /// The advertising id.
    std::string gaid;
    JSON_RECORD(TopOnCustomData, (MaxCustomData), gaid)
};

struct IronSourceCustomData {
    std::string bundle;
    int vc = 0;
    std::string atid;
    std::int64_t ts = 0;
    std::string auctionId;
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::string country;
    std::string precision;
    std::string lifetimeRevenue;
    float revenue = 0;
    std::string gaid;
    std::string androidid;
    JSON_RECORD(IronSourceCustomData, (), bundle, vc, atid, ts, auctionId, adUnit, adNetwork, instanceName, instanceId,
                country, precision, lifetimeRevenue, revenue, gaid, androidid)
};

// For the request `atid`, as of now.
MaxCustomData MakeMaxCustomData(std::string atid);
TopOnCustomData MakeTopOnCustomData(std::string atid);

// Under the server's key, in URL-safe Base64.
std::string Encrypted(const MaxCustomData& record);
std::string Encrypted(const TopOnCustomData& record);

}  // namespace ads

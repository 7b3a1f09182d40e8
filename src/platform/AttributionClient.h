#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Port.h"

namespace platform {

/// The service that learns where an installation came from and what its ads earn. It reports no failure.
class AttributionClient : public Port<AttributionClient> {
public:
    /// By key, such as "ad_network" or "campaign_id"; what is not known is left out.
    using Info = std::map<std::string, std::string>;
    enum class AppStore { GooglePlay };

    virtual void SetApiKey(const std::string& /*key*/) {}
    virtual void SetAppStore(AppStore /*store*/) {}
    virtual void Connect() {}
    virtual void SubscribeMaxImpressions() {}
    virtual void SubscribeTopOnImpressions() {}
    /// `answer` may be called on any thread, and more than once.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the callback
    virtual void RequestInfo(std::function<void(Info)> /*answer*/) {}
};

}  // namespace platform

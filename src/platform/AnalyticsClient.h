#pragma once

#include <string>

#include "engine/json/JsonValue.h"
#include "platform/Port.h"

namespace platform {

/// Named values, in the order in which they were added.
using Properties = JsonValue::Members;

/// The analytics service. How it stores and sends events is its own business, and it reports no failure.
class AnalyticsClient : public Port<AnalyticsClient> {
public:
    /// Events that the client sends by itself, as bits of a mask.
    enum AutomaticEvent { kAppStart = 1, kAppEnd = 2, kAppCrash = 16, kAppInstall = 32 };

    virtual void Init(const std::string& /*projectId*/, const std::string& /*receiverAddress*/) {}
    virtual void SetDistinctId(const std::string& /*id*/) {}
    virtual void LogIn(const std::string& /*accountId*/) {}
    /// They are added to every later event.
    virtual void SetSuperProperties(const Properties& /*properties*/) {}
    virtual void EnableAutomaticEvents(int /*mask*/) {}
    /// Each key overwrites its previous value.
    virtual void SetUserProperties(const Properties& /*properties*/) {}
    virtual void Track(const std::string& /*event*/, const Properties& /*properties*/) {}
};

}  // namespace platform

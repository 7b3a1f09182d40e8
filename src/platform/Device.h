#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Port.h"

namespace platform {

/// What the machine tells about itself.
class Device : public Port<Device> {
public:
    /// Gathers the device record, and calls `answer` with its JSON text: once, on any thread.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the callback
    virtual void RequestRecord(std::function<void(std::string)> /*answer*/) {}
    /// Nothing if the device has no such service; empty if the service has no id.
    virtual std::optional<std::string> AdvertisingId() { return std::nullopt; }
    virtual std::string HostName() { return {}; }
    /// The maker's name for the model; empty if it is not known.
    virtual std::string Model() { return {}; }
};

}  // namespace platform

#pragma once

#include <string>

#include "engine/json/JsonValue.h"
#include "platform/Device.h"
#include "standins/Floor.h"

namespace standins {

/// Honest facts of this machine. Its ids are random and kept in the preference store; it reads no address or serial
/// number of the hardware.
class DesktopDevice : public Device {
public:
    /// The members of `overrides` replace those of the record.
    DesktopDevice(std::string packageName, JsonValue overrides);

    void RequestRecord(std::function<void(std::string)> answer) override;
    std::optional<std::string> AdvertisingId() override;
    std::string HostName() override;
    std::string Model() override;

private:
    std::string packageName_;
    JsonValue overrides_;
};

}  // namespace standins

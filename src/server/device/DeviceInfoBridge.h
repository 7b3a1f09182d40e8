#pragma once

#include <string>

#include "server/Floor.h"

/// Fetches the device record, whose arrival sets the whole start-up going.
namespace server::DeviceNative {

class IDeviceInfoBridge {
public:
    virtual ~IDeviceInfoBridge() = default;
    virtual void Init() = 0;
};

/// Asks the platform's `Device`.
class DeviceInfoBridgeAndroid : public IDeviceInfoBridge {
public:
    void Init() override;
};

/// For a platform that has no device record: nothing ever arrives.
class DeviceInfoBridgeDefault : public IDeviceInfoBridge {
public:
    void Init() override;
};

struct DeviceInfoBridgeListenerProxy {
    /// Any thread may call it. In the next frame the record is stored, analytics starts, and the player is logged in or
    /// resumed. A text that cannot be read counts as an empty record, so that the game still starts.
    static void OnNotifyDeviceInfo(std::string deviceInfo);
};

struct DeviceInfoBridgeWrapper {
    static IDeviceInfoBridge& I();
};

struct DeviceInfoBridge {
    /// The loader calls it once.
    static void Init() { DeviceInfoBridgeWrapper::I().Init(); }
};

}  // namespace server::DeviceNative

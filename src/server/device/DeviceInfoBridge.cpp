/*
 * Turns the arrival of the platform's device record into the start of the session. `Init` asks for
 * the record, the listener proxy carries its text to the main queue, and `StartUp` stores it,
 * starts analytics and then chooses between resuming and logging in.
 */
#include "server/device/DeviceInfoBridge.h"

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/json/Json.h"
#include "platform/Device.h"
#include "server/account/DNDataManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/manager/DNGameManager.h"

namespace server::DeviceNative {
namespace {

DeviceInfo ReadRecord(const std::string& text) {
    try {
        // An unreadable text becomes an empty record, not an absent one, so `EventTa` later gets
        // past its null check.
        return FromJson<DeviceInfo>(text).value_or(DeviceInfo());
    } catch (const JsonError& error) {
        Log::Error("The device record cannot be read: {}", error.what());
        return {};
    }
}

void StartUp(const std::string& record) {
    auto& account = DNDataManager::Instance();
    account.deviceInfo = ReadRecord(record);
    ThinkingAnalyticsManager::I->Init();
    ThinkingAnalyticsManager::I->TrackGetDeviceInfoEvent();
    if (account.IsLogin()) {
        DNGameManager::I->InitAd();
    } else {
        DNGameManager::I->Login();
    }
}

}  // namespace

void DeviceInfoBridgeAndroid::Init() {
    Log::Info("DeviceInfoBridgeAndroid init");
    Device::Current().RequestRecord(DeviceInfoBridgeListenerProxy::OnNotifyDeviceInfo);
}

void DeviceInfoBridgeDefault::Init() {
    Log::Info("DeviceInfoBridgeDefault init");
}

void DeviceInfoBridgeListenerProxy::OnNotifyDeviceInfo(std::string deviceInfo) {
    // The closure owns the text, because the parameter is gone by the time the queue runs it.
    MainQueue::Post([record = std::move(deviceInfo)] { StartUp(record); });
}

IDeviceInfoBridge& DeviceInfoBridgeWrapper::I() {
    return Lasting<DeviceInfoBridgeAndroid>();
}

}  // namespace server::DeviceNative

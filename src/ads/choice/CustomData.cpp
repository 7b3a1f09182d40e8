/*
 * Builds the records that the networks pass on, and turns them into JSON and then into text
 * encrypted with the AES key of the current server settings. Both kinds of record take the same
 * road.
 */
#include "ads/choice/CustomData.h"

#include "engine/json/Json.h"
#include "server/account/DNDataManager.h"
#include "server/config/DNAdConfigManager.h"
#include "server/config/ServerSettings.h"
#include "server/manager/DNGameManager.h"

namespace ads {
namespace {

std::string Encrypt(std::string_view json) {
    return DeviceInfo::AesEncrypt(json, ServerSettings::Current().aesKey, true);
}

}  // namespace

MaxCustomData MakeMaxCustomData(std::string atid) {
    // If no device info has been stored yet, a default record stands in, so the custom data can
    // still be built.
    const DeviceInfo device = DNDataManager::Instance().deviceInfo.value_or(DeviceInfo{});
    return {.bundle = DNAdConfigManager::Instance().PackageName(),
            .vc = device.vc,
            .atid = std::move(atid),
            .ts = DeviceInfo::GetTS(),
            .androidid = device.androidId};
}

TopOnCustomData MakeTopOnCustomData(std::string atid) {
    // The MAX record fills the base part of the aggregate, so it must come before `gaid`.
    return {MakeMaxCustomData(std::move(atid)), DNGameManager::GetAdvertisingId()};
}

std::string Encrypted(const MaxCustomData& record) {
    return Encrypt(ToJson(record));
}

std::string Encrypted(const TopOnCustomData& record) {
    return Encrypt(ToJson(record));
}

}  // namespace ads

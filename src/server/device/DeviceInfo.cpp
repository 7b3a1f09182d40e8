#include "server/device/DeviceInfo.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "server/config/DNAdConfigManager.h"
#include "server/config/ServerSettings.h"
#include "server/device/DateTimeExtend.h"
#include "server/manager/DNGameManager.h"

namespace server {
namespace {

void Stamp(DeviceInfo& record) {
    record.ts = DeviceInfo::GetTS();
    record.referrer.clear();
    record.st = DNGameManager::I->st;
    record.tedid = record.AnalyticsAccount();
    Log::Info("服务器时间戳deviceInfo.st{}", record.st);
    record.ifa = DNGameManager::GetAdvertisingId();
    record.vs = DeviceInfo::GetMD5_32(fmt::format("{}{}{}{}{}", record.bundle, DeviceInfo::kProtocolVersion, record.vn,
                                                  record.ts, ServerSettings::Current().signConstant));
    record.vendor = record.brand;
    record.ue = record.emulator ? 1 : 0;
}

}  // namespace

std::string DeviceInfo::AesEncrypt(std::string_view text, std::string_view key, bool isurl_safe_base64, bool logged) {
    const std::string cipher = text.empty() || key.empty() ? "" : AesEcbEncrypt(text, key);
    if (logged) Log::Info("加密后+{}", ToBase64(cipher));
    return ToBase64(cipher, isurl_safe_base64 ? Base64Form::UrlSafe : Base64Form::Standard);
}

std::string DeviceInfo::AesEncrypt(DeviceInfo& record, std::string_view signKey) {
    Stamp(record);
    std::string encrypted = AesEncrypt(ToJson(record), signKey, true);
    Log::Info("加密url_safe_base64+{}", encrypted);
    return encrypted;
}

std::string DeviceInfo::AesDecrypt(std::string_view base64, std::string_view key) {
    return base64.empty() || key.empty() ? "" : AesEcbDecrypt(FromBase64(base64), key);
}

std::optional<std::string> DeviceInfo::UrlEncode(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return ToBase64(text, Base64Form::UrlSafe);
}

std::optional<std::string> DeviceInfo::UrlDecode(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return ToStandardBase64(text);
}

std::string DeviceInfo::GetMD5_32(std::string_view text) {
    std::string digest = Md5Hex(text);
    Log::Info("md5加密后{}", digest);
    return digest;
}

std::int64_t DeviceInfo::GetTS() {
    return DateTimeExtend::ConvertToUtc_13(DateTimeExtend::Now());
}

std::string DeviceInfo::AnalyticsAccount() const {
    return DNAdConfigManager::Instance().TaAppcode() + "@" + androidId;
}

}  // namespace server

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Record.h"
#include "server/Floor.h"

namespace server {

/// Describes the device and the app to the server, with every request. It also holds the wire format's text cipher.
struct DeviceInfo {
    static constexpr std::string_view kProtocolVersion = "1.0.0";

    /// Base64 of `text` encrypted under the bytes of `key`; empty if either is. A key of a length that AES does not
    /// take throws `CryptoError`.
    static std::string AesEncrypt(std::string_view text, std::string_view key, bool isurl_safe_base64,
                                  bool logged = true);
    /// Stamps `record` with the time, the advertising id and the signature, and encrypts it in the URL-safe form.
    static std::string AesEncrypt(DeviceInfo& record, std::string_view signKey);
    /// Takes the standard form only. Throws `CryptoError`.
    static std::string AesDecrypt(std::string_view base64, std::string_view key);

    /// URL-safe Base64 of `text`, unencrypted; nothing for the empty text.
    static std::optional<std::string> UrlEncode(std::string_view text);
    /// URL-safe Base64 as standard Base64, not decoded further; nothing for the empty text.
    static std::optional<std::string> UrlDecode(std::string_view text);
    static std::string GetMD5_32(std::string_view text);
    /// Now, in UTC milliseconds.
    static std::int64_t GetTS();

    /// The name under which the analytics service knows this player.
    std::string AnalyticsAccount() const;

    int h = 0;
    int w = 0;
    float dpi = 0;
    std::string bundle;
    /// Version code and version name.
    int vc = 0;
    std::string vn;
    std::string language;
    std::string os;
    std::string osv;
    std::string locale;
    std::string contype;
    std::string androidId;
    std::string brand;
    std::string vendor;
    std::string model;
    std::string mac;
    bool adb = false;
    bool root = false;
    bool vpn = false;
    /// The mobile country code.
    std::string mcc;
    std::string tz;
    /// The advertising id.
    std::string ifa;
    /// The time of the last server answer, and of this stamping, in UTC milliseconds.
    std::int64_t st = 0;
    std::int64_t ts = 0;
    std::string referrer;
    bool emulator = false;
    std::string channel;
    std::string userSrc;
    int ue = 0;
    /// The analytics account.
    std::string tedid;
    /// The signature.
    std::string vs;
    std::string imei;
    std::string imeimd5;
    bool a11y = false;
    std::string insteller;
    std::string op;
    JSON_RECORD(DeviceInfo, (), h, w, dpi, bundle, vc, vn, language, os, osv, locale, contype, androidId, brand, vendor,
                model, mac, adb, root, vpn, mcc, tz, ifa, st, ts, referrer, emulator, channel, userSrc, ue, tedid, vs,
                imei, imeimd5, a11y, insteller, op)
};

}  // namespace server

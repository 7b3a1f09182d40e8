/*
 * Describes a device, the app on it and its settings as one flat record, whose member names serve
 * as the keys on the wire.
 */
#pragma once

#include <string>

#include "engine/json/Record.h"
#include "server/Floor.h"

namespace server {

/// The device record of an earlier protocol. `DeviceInfo` is the one that is sent.
struct URLInfoData {
    float h = 0;
    float w = 0;
    int dpi = 0;
    std::string bundle;
    int vc = 0;
    std::string vn;
    std::string cid;
    std::string language;
    std::string os;
    std::string osv;
    std::string op;
    std::string locale;
    std::string contype;
    int ts = 0;
    std::string androidid;
    std::string brand;
    std::string vendor;
    std::string model;
    std::string imei;
    std::string imeimd5;
    std::string mac;
    // Unlike the three flags after it, this one starts as true, so a record that nobody has filled
    // in reports it as set.
    bool adb = true;
    bool root = false;
    bool a11y = false;
    bool vpn = false;
    std::string mcc;
    std::string vs;
    std::string referrer;
    std::string ifa;
    std::string insteller;
    std::string st;
    std::string tz;
    // A new field has to be listed here as well, or it takes no part in the record.
    JSON_RECORD(URLInfoData, (), h, w, dpi, bundle, vc, vn, cid, language, os, osv, op, locale, contype, ts, androidid,
                brand, vendor, model, imei, imeimd5, mac, adb, root, a11y, vpn, mcc, vs, referrer, ifa, insteller, st,
                tz)
};

}  // namespace server

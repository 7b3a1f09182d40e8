/*
 * Lets a test play the part of both ad networks. Fill marks an ad ready, remembers its details and
 * raises the load events; Raise later sends an event with those details for the ad shown last.
 * MAX's events arrive on the calling thread, TopOn's on another one, followed by frames that
 * handle them. The fixture installs the mediation and scripts a strategy before a test launches.
 */
#include "tests/ads/support/AdsFixture.h"

#include <thread>

#include <fmt/core.h>

#include "ads/MediationPort.h"
#include "engine/crypto/Crypto.h"

namespace ads {
namespace {

void RaiseElsewhere(const TopOnAdEvents::AdSignal& signal, const TopOnAdEvent& event) {
    // Joining at once keeps the captured references valid and lets the frames start after the
    // signal has been raised.
    std::thread([&] { signal(event); }).join();
    engine::test::RunFrames();
}

}  // namespace

void ScriptedMax::Show(AdFormat format, const std::string& id, const std::string& customData) {
    shows.push_back({format, id, customData});
    ready.erase(id);
}

void ScriptedMax::Fill(AdFormat format, const std::string& id, double revenue) {
    // Ready before the event, so that a handler asking for readiness already gets yes.
    ready.insert(id);
    filled_[id] = {.unitId = id, .format = "FORMAT", .networkName = "Source", .placement = "spot", .revenue = revenue};
    events(format).loaded(id, filled_[id]);
}

void ScriptedMax::Raise(MaxAdEvents::AdSignal MaxAdEvents::* event) {
    // A copy, because a handler may show another ad and make the vector move its elements.
    const Call shown = shows.back();
    (events(shown.format).*event)(shown.id, filled_[shown.id]);
}

void ScriptedTopOn::Load(AdFormat format, const std::string& id, const TextMap& extras) {
    // Without extras the custom map must already hold "user_id", or at() throws.
    loads.push_back({format, id, extras.empty() ? customMap_.at("user_id") : extras.at("UserExtraData")});
}

void ScriptedTopOn::Show(AdFormat format, const std::string& id) {
    shows.push_back({format, id});
    ready.erase(id);
}

void ScriptedTopOn::Fill(AdFormat format, const std::string& id, double price, int firmId) {
    ready.insert(id);
    filled_[id] = {id, {firmId, price, "unit-of-" + id, "Format"}};
    RaiseElsewhere(events(format).sourceFilled, filled_[id]);
    RaiseElsewhere(events(format).loaded, filled_[id]);
}

void ScriptedTopOn::FailLoad(AdFormat format, const std::string& id) {
    RaiseElsewhere(events(format).loadFailed, {.placementId = id});
}

void ScriptedTopOn::Raise(TopOnAdEvents::AdSignal TopOnAdEvents::* event) {
    RaiseElsewhere(events(shows.back().format).*event, filled_[shows.back().id]);
}

AdsFixture::AdsFixture() {
    AdsPort::Install<MediationPort>();
    device.userSrc = "organic";
    remote.On("/st", Strategy());
}

AdsFixture::Answer AdsFixture::Strategy(int earningSwitch) {
    // The second part is passed as an argument, so its braces need no doubling; its last one
    // closes the outer object.
    return Good(fmt::format(R"({{"earningSwitch":{},"adConf":{})", earningSwitch, R"({
        "maxAppKey": "max-key", "topOnAppKey": "top-key", "topOnAppId": "top-app",
        "MAX_ID": {"REWARDED_VIDEO": ["max-r1", "max-r2"], "INTERSTITIAL": ["max-i1"], "SPLASH": ["max-open"]},
        "TOPON_ID": {"REWARDED_VIDEO": ["top-r1", "top-r2"], "INTERSTITIAL": ["top-i1"]}}})"));
}

JsonValue AdsFixture::Decrypted(const std::string& customData) {
    return JsonValue::Parse(AesEcbDecrypt(FromBase64(customData, Base64Form::UrlSafe), kAesKey));
}

}  // namespace ads

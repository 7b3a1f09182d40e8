/*
 * Runs the real manager against a loopback server whose answers are scripted and encrypted as the
 * client expects. The constructor sets the clock, the settings, the ad configuration and the
 * relogin port before it adds the manager, then scripts one good answer for each path. Launch()
 * starts the manager by handing over the device, and Posted() decrypts what the manager sent. A
 * test can script another answer for a path before it launches.
 */
#include "tests/server/support/ServerFixture.h"

#include <fmt/ranges.h>

#include "engine/Loop.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "server/config/ServerSettings.h"
#include "server/device/DeviceInfoBridge.h"

namespace server {

ServerFixture::ServerFixture() {
    // A fixed wall clock gives every run the same times.
    Clock::UseVirtualWallClock(1'767'225'600'000, 180);
    ServerSettings::Current() = {.baseUrl = remote.address(), .aesKey = kAesKey, .signConstant = kSignConstant};
    Resources::Register<DNAdConfig>(DNAdConfig::kPath, [shared = sharedConfig] { return *shared; });
    ReloginPort::Install<ManagerRelogin>();
    DNGameManager::AddResident();
    manager = DNGameManager::I;

    remote.On(
        "/user/login",
        Good(fmt::format(
            R"({{"accessToken":"{}","udCoin":100,"udAmount":0.5,"countryCode":"BR","currencyCode":"BRL"}})", kToken)));
    remote.On("/st", Strategy("max-key", "topon-key"));
    remote.On("/withdrawal/info", Good(R"({"countryCode":"BR","currencyCode":"BRL"})"));
    remote.On("/common/productReferral/get", Good("{}"));
    // The figures follow on from the login's: 100 coins and 1420 more make 1520, and 0.5 and 3.25
    // make 3.75. Here they are sent as strings, while the login sends numbers.
    remote.On("/reward/imp", Good(R"({"udCoin":"1520","udAmount":"3.75","rewardCoin":"1420","rewardAmount":"3.25",)"
                                  R"("currencyCode":"BRL","doubleSwitch":"t"})"));
}

ServerFixture::~ServerFixture() {
    // An expectation, not an assertion, so the loop is shut down and the port removed even when
    // the count is wrong.
    EXPECT_EQ(Errors::caught().size(), expectedErrors) << fmt::format("{}", Errors::caught());
    Loop::Shutdown();
    ReloginPort::Uninstall();
}

ServerFixture::Answer ServerFixture::Encrypted(std::string_view text) {
    return {.body = ToBase64(AesEcbEncrypt(text, kAesKey))};
}

// The payload is pasted in as it stands, so it must be JSON text itself: "{}" gives an empty
// object, and a string needs its own quotes.
ServerFixture::Answer ServerFixture::Good(std::string_view data) {
    return Encrypted(fmt::format(R"({{"code":"2000","st":777,"data":{}}})", data));
}

// The `st` value differs from that of Good(), which shows a test which kind of answer was read.
// Neither argument is escaped, so a quote in the notice would break the JSON.
ServerFixture::Answer ServerFixture::Refusal(std::string_view code, std::string_view notice) {
    return Encrypted(fmt::format(R"({{"code":"{}","st":888,"notice":{{"msg":"{}"}},"data":null}})", code, notice));
}

ServerFixture::Answer ServerFixture::Strategy(std::string_view maxAppKey, std::string_view topOnAppKey) {
    return Good(fmt::format(R"({{"earningSwitch":1,"dsaSw":1,"adConf":{{"maxAppKey":"{}","topOnAppKey":"{}"}}}})",
                            maxAppKey, topOnAppKey));
}

// Ordered roughly by how far an answer gets: first bodies that do not decrypt, then text that is
// no JSON object, then a code that is a number instead of a string, and last good envelopes with a
// useless payload. The 100,000 open brackets would exhaust the stack of a recursive parser that
// sets no limit on depth.
std::vector<ServerFixture::Answer> ServerFixture::BadAnswers() {
    return {{},
            {.body = "-1"},
            {.body = "<html>?"},
            {.body = ToBase64(AesEcbEncrypt(R"({"code":"2000"})", "another key of 24 bytes."))},
            {.manner = Answer::Manner::Endless},
            Encrypted(R"({"code":"20)"),
            Encrypted("null"),
            Encrypted("[]"),
            Encrypted(std::string(100'000, '[')),
            Encrypted(R"({"code":2000,"data":{}})"),
            Good("7"),
            Good("null")};
}

std::vector<JsonValue> ServerFixture::Posted(const std::string& path) const {
    std::vector<JsonValue> bodies;
    for (const auto& request : remote.requests(path)) {
        // Undoes Encrypted() in reverse order, then parses the text.
        bodies.push_back(JsonValue::Parse(AesEcbDecrypt(FromBase64(request.body), kAesKey)));
    }
    return bodies;
}

void ServerFixture::Launch() {
    // The device is serialised at this moment, so a test has to change `device` before it
    // launches.
    DeviceNative::DeviceInfoBridgeListenerProxy::OnNotifyDeviceInfo(ToJson(device));
    Settle();
}

void ServerFixture::Settle() {
    engine::test::RunSeconds(1);
}

}  // namespace server

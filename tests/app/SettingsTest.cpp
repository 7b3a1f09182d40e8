/*
 * Lays JSON texts over freshly loaded settings and checks what changes, what stays and which key a
 * refused text is blamed on.
 */
#include <gmock/gmock.h>

#include "app/Settings.h"

namespace app {
namespace {

TEST(Settings, AFileChangesOnlyWhatItNames) {
    Settings settings = Settings::Load({});
    const std::string package = settings.DNAdConfig.PackageName;
    settings.Overlay(R"({"baseUrl": "https://game.example.org/", "DNAdConfig": {"Debug": true},
                         "device": {"emulator": true}, "ads": {"a": {"price": 12.5}}})");
    // The slash at the end is dropped.
    EXPECT_EQ(settings.baseUrl, "https://game.example.org");
    EXPECT_TRUE(settings.DNAdConfig.Debug);
    EXPECT_EQ(settings.DNAdConfig.PackageName, package);
    EXPECT_EQ(settings.device.ToText(), R"({"emulator":true})");
    // The text gave this ad a price but no outcome, so the outcome keeps its default.
    EXPECT_EQ(settings.ads["a"].outcome, "fill");
}

TEST(Settings, AFaultNamesItsKey) {
    // Pairs a faulty text with a part of the message it must raise. Nested faults carry the whole
    // path, as in ads.a.price, and a text that is no object at all is told that one is expected.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"colour": 1})", "colour"},
        {R"({"DNAdConfig": {"Debug": "yes"}})", "DNAdConfig.Debug"},
        {R"({"device": {"emulater": true}})", "device.emulater"},
        {R"({"device": {"ifa": 5}})", "device.ifa"},
        {R"({"device": []})", "device"},
        {R"({"ads": {"a": {"outcome": "maybe"}}})", "ads.a.outcome"},
        {R"({"ads": {"a": {"price": -1}}})", "ads.a.price"},
        {R"({"aesKey": "short"})", "aesKey"},
        {R"({"baseUrl": "file:///etc"})", "baseUrl"},
        {R"({"baseUrl": "http://game.example.org"})", "baseUrl"},
        {"[]", "object"},
    };
    // Settings are loaded anew for each text, so an earlier fault cannot influence a later one.
    for (const auto& [text, key] : faults) {
        EXPECT_THAT([&] { Settings::Load({}).Overlay(text); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(key)));
    }
}

}  // namespace
}  // namespace app

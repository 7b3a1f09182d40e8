/*
 * Describes this computer as a device record, with the given overrides on top. The constructor
 * settles the ids first and puts them among the overrides, so the record and AdvertisingId draw on
 * the same values. The record is gathered on the caller's thread, and its text is delivered on
 * another.
 */
#include "standins/device/DesktopDevice.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/culture/Culture.h"
#include "engine/store/Preferences.h"
#include "standins/OtherThread.h"

namespace standins {
namespace {

constexpr int kVersionCode = 1;

// The fresh id is stored only if none is kept under the key; otherwise it is dropped.
std::string KeptId(std::string_view key, const std::string& fresh) {
    if (Preferences::GetText(key).empty()) Preferences::SetText(key, fresh);
    return Preferences::GetText(key);
}

utsname System() {
    utsname system{};
    ::uname(&system);
    return system;
}

std::string TimeZone() {
    // Rounded to whole minutes, as the two clocks are read one after the other and may differ by a
    // little more.
    const auto minutes =
        std::lround(static_cast<double>(Clock::LocalMilliseconds() - Clock::UtcMilliseconds()) / 60'000);
    // The sign comes from the minutes, not the hours: 330 gives "GMT+05:30", and -30 gives
    // "GMT-00:30".
    return fmt::format("GMT{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

}  // namespace

DesktopDevice::DesktopDevice(std::string packageName, JsonValue overrides)
    : packageName_(std::move(packageName)), overrides_(std::move(overrides)) {
    // Both are drawn at every launch, so that a seed gives the same balls on a first launch and on a later one.
    const std::string device = KeptId("device_id", fmt::format("{:016x}", Random::source().Next()));
    const std::string advertising = KeptId("device_advertising_id", Random::Guid());
    // An id given in the overrides wins over the kept one.
    if (!overrides_.Find("androidId")) overrides_.Set("androidId", device);
    if (!overrides_.Find("ifa")) overrides_.Set("ifa", advertising);
}

void DesktopDevice::RequestRecord(std::function<void(std::string)> answer) {
    const Culture& culture = Culture::Current();
    const utsname system = System();
    // The locale joins language and region, as in "pt_BR", and is the bare language if the region
    // is empty.
    JsonValue record = JsonValue::Members{
        {"h", Screen::height()},
        {"w", Screen::width()},
        {"dpi", Screen::dpi},
        {"bundle", packageName_},
        {"vc", kVersionCode},
        {"vn", Application::version()},
        {"language", culture.language()},
        {"locale", culture.language() + (culture.region().empty() ? "" : "_") + culture.region()},
        {"os", system.sysname},
        {"osv", system.release},
        {"brand", "desktop"},
        {"model", system.machine},
        {"root", ::geteuid() == 0},
        {"tz", TimeZone()},
    };
    // Merged last, so that overrides replace the facts above; this also brings in "androidId" and
    // "ifa", which the list lacks.
    record.Merge(overrides_);
    // The text is made before posting, so the other thread touches neither this object nor the
    // record.
    OtherThread::Post([answer = std::move(answer), text = record.ToText()] { answer(text); });
}

std::optional<std::string> DesktopDevice::AdvertisingId() {
    return overrides_["ifa"].AsText();
}

std::string DesktopDevice::HostName() {
    return System().nodename;
}

std::string DesktopDevice::Model() {
    // Heeds the override, so that the answer agrees with the record's "model".
    return overrides_.Find("model") ? overrides_["model"].AsText() : System().machine;
}

}  // namespace standins

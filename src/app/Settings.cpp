/*
 * Builds the settings in layers: the bundled `settings.json` first, then the user's file if one is
 * given. Each layer is read strictly into the same object, loses trailing slashes from `baseUrl`
 * and is checked as a whole, so the bundled file must be valid before the user's is even opened.
 * Complaints start as `JsonError` and leave `Load` as a `std::runtime_error` that also names the
 * file.
 */
#include "app/Settings.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "engine/net/Origin.h"
#include "engine/store/Files.h"
#include "server/device/DeviceInfo.h"

namespace app {
namespace {

constexpr std::size_t kKeyLength = 24;
constexpr std::size_t kSignConstantLength = 16;

/// The overrides stay loose JSON, since only the members that they name may count; this record checks them.
struct DeviceSection {
    DeviceInfo device;
    JSON_RECORD(DeviceSection, (), device)
};

void Require(bool holds, std::string_view key, std::string_view complaint) {
    if (!holds) throw JsonError(fmt::format("{}: {}", key, complaint));
}

void OverlayFile(Settings& settings, const std::filesystem::path& file) {
    const auto text = ReadWholeFile(file);
    if (!text) throw std::runtime_error("cannot read the settings file " + file.string());
    try {
        settings.Overlay(*text);
    } catch (const JsonError& error) {
        // `Overlay` sees only text and cannot tell where it came from, so the path is added here.
        throw std::runtime_error(fmt::format("settings file {}: {}", file.string(), error.what()));
    }
}

}  // namespace

Settings Settings::Load(const std::optional<std::filesystem::path>& userFile) {
    Settings settings;
    OverlayFile(settings, Resources::root() / "settings.json");
    if (userFile) OverlayFile(settings, *userFile);
    return settings;
}

void Settings::Overlay(std::string_view text) {
    const JsonValue json = JsonValue::Parse(text);
    if (!json.IsObject()) throw JsonError("it holds no JSON object");
    // Writes into the live object before `Check` runs, so a text that fails the check leaves its
    // values behind. `Load` then lets its local object go with the exception.
    ReadJson(json, *this, Strictness::Strict);
    while (baseUrl.ends_with('/') && baseUrl.size() > 1) baseUrl.pop_back();
    Check();
}

void Settings::Check() const {
    const auto origin = Origin::Of(baseUrl);
    // An empty address passes before its origin is looked at; one that yields no origin is
    // refused.
    Require(baseUrl.empty() || (origin && origin->confidential()), "baseUrl", "must be https, or http on this machine");
    Require(aesKey.size() == kKeyLength, "aesKey", "must have 24 characters");
    Require(signConstant.size() == kSignConstantLength, "signConstant", "must have 16 characters");

    DeviceSection section;
    // Only a throw matters here: the filled record is dropped, and `device` stays JSON.
    ReadJson(JsonValue::Members{{"device", device}}, section, Strictness::Strict);

    using standins::AdUnitSettings;
    for (const auto& [id, unit] : ads) {
        // A unit without a price counts as 0 and passes.
        Require(unit.price.value_or(0) >= 0, fmt::format("ads.{}.price", id), "cannot be negative");
        Require(unit.outcome == AdUnitSettings::kFill || unit.outcome == AdUnitSettings::kNoFill ||
                    unit.outcome == AdUnitSettings::kDisplayFails,
                fmt::format("ads.{}.outcome", id), "must be fill, no-fill or display-fails");
    }
}

}  // namespace app

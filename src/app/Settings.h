#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "ads/BuiltInAdIds.h"
#include "app/Floor.h"
#include "engine/json/JsonValue.h"
#include "server/config/DNAdConfig.h"
#include "server/config/ServerSettings.h"
#include "standins/ads/AdUnitSettings.h"

namespace app {

/// `assets/settings.json`, with the user's settings file laid over it. An empty `baseUrl` asks for the local server.
struct Settings : ServerSettings {
    /// Throws `std::runtime_error`, with a line for the user that names the file and the key at fault.
    static Settings Load(const std::optional<std::filesystem::path>& userFile);

    /// Lays the JSON object in `text` over these settings. Throws `JsonError` for an unknown key, a wrong type or a
    /// value that cannot work.
    void Overlay(std::string_view text);

    server::DNAdConfig DNAdConfig;
    /// Members of the device record that replace what the machine says.
    JsonValue device = JsonValue::Members{};
    ads::BuiltInAdIds builtInAdIds;
    standins::AdSettings ads;
    JSON_RECORD(Settings, (ServerSettings), DNAdConfig, device, builtInAdIds, ads)

private:
    void Check() const;
};

}  // namespace app

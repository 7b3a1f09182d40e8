#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/json/JsonValue.h"
#include "standins/Floor.h"

namespace standins {

/// `analytics.jsonl` in the data folder: one line of JSON for each thing that a reporting service would have been told.
/// When it is full it becomes `analytics.jsonl.old`, in place of the one before. Lines that the disk refuses are lost.
class Journal {
public:
    static constexpr std::uintmax_t kMostBytes = 1 << 20;

    Journal(const std::filesystem::path& dataFolder, std::string_view service)
        : file_(dataFolder / "analytics.jsonl"), service_(service) {}

    void Write(std::string_view operation, JsonValue::Members details = {}) const;

private:
    std::filesystem::path file_;
    std::string service_;
};

}  // namespace standins

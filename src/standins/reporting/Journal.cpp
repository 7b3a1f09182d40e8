/*
 * Appends one JSON line per call, and moves a full file aside first.
 */
#include "standins/reporting/Journal.h"

#include <fstream>

#include "engine/core/Clock.h"

namespace standins {

void Journal::Write(std::string_view operation, JsonValue::Members details) const {
    details.insert(details.begin(),
                   {{"time", Clock::UtcMilliseconds()}, {"service", service_}, {"operation", operation}});
    const std::string line = JsonValue(std::move(details)).ToText() + "\n";

    std::error_code error;
    // A missing file sets the error and skips the move. If the move fails the line is dropped, so
    // that the file stays within kMostBytes.
    if (const auto size = std::filesystem::file_size(file_, error); !error && size + line.size() > kMostBytes) {
        std::filesystem::rename(file_, file_.string() + ".old", error);
        if (error) return;
    }
    std::ofstream(file_, std::ios::app | std::ios::binary) << line;
}

}  // namespace standins

#include "tests/soak/Levels.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace soak {
namespace {

/// A shorter run has too few checks for the typical value of a quarter to mean much, and its heap still grows with what
/// the game meets for the first time.
constexpr std::size_t kChecksToLevelOff = 40;

/// The objects of each census, less what each window held when it was first met.
std::vector<double> ObjectsBeyondFirstBuilds(const std::vector<Census>& counts) {
    std::map<std::string, double, std::less<>> firstBuilt;
    std::vector<double> objects;
    for (const Census& census : counts) {
        for (const auto& [window, count] : census.windows) firstBuilt.try_emplace(window, count);
        double beyond = census.objects;
        for (const auto& [window, first] : firstBuilt) {
            const auto now = census.windows.find(window);
            beyond += (now == census.windows.end() ? 0 : now->second) - first;
        }
        objects.push_back(beyond);
    }
    return objects;
}

std::vector<double> QuarterMedians(const std::vector<double>& values) {
    std::vector<double> medians;
    for (std::size_t quarter = 0; quarter < 4; ++quarter) {
        std::vector<double> part(values.begin() + static_cast<std::ptrdiff_t>(quarter * values.size() / 4),
                                 values.begin() + static_cast<std::ptrdiff_t>((quarter + 1) * values.size() / 4));
        std::ranges::sort(part);
        medians.push_back(part[part.size() / 2]);
    }
    return medians;
}

}  // namespace

std::vector<std::string> JudgeLevels(const std::vector<Census>& counts) {
    if (counts.size() < 4) return {};
    const auto series = [&](double Census::* field) {
        std::vector<double> values;
        std::ranges::transform(counts, std::back_inserter(values), field);
        return values;
    };
    const std::tuple<const char*, std::vector<double>, double> kinds[] = {
        {"objects", ObjectsBeyondFirstBuilds(counts), 100},
        {"tweens", series(&Census::tweens), 8},
        {"tasks", series(&Census::tasks), 8},
        {"heap MB", series(&Census::megabytes), 2}};
    std::vector<std::string> faults;
    for (const auto& [name, values, slack] : kinds) {
        const std::vector<double> medians = QuarterMedians(values);
        fmt::print("{}, by quarter of the run: {:.1f}\n", name, fmt::join(medians, ", "));
        if (counts.size() >= kChecksToLevelOff && medians[3] > medians[1] + slack) {
            faults.push_back(fmt::format("{} keep growing", name));
        }
    }
    return faults;
}

}  // namespace soak

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

inline constexpr double kFrameSeconds = 1.0 / 60;

void RunFrames(int count = 1);
void RunSeconds(double seconds);
/// Runs frames until `condition` holds; false if it still does not after `mostSeconds`.
bool RunUntil(const std::function<bool()>& condition, double mostSeconds = 10);

/// Switches the log on and gathers its lines for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view text) const;

private:
    std::vector<std::string> lines_;
    int sink_;
};

}  // namespace engine::test

/*
 * Steps the engine loop by hand with a fixed frame time, so that tests depend on engine time and
 * not on the clock, and collects log lines through a sink.
 */
#include "tests/engine/support/Frames.h"

#include <algorithm>
#include <cmath>

#include "engine/Loop.h"
#include "engine/core/Log.h"

namespace engine::test {

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Loop::Step(kFrameSeconds);
}

void RunSeconds(double seconds) {
    // Rounded, since the quotient may fall just short of a whole number.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool RunUntil(const std::function<bool()>& condition, double mostSeconds) {
    // Checked before the first frame, and once more after the last.
    for (double waited = 0; !condition(); waited += kFrameSeconds) {
        if (waited >= mostSeconds) return false;
        RunFrames();
    }
    return true;
}

LogCapture::LogCapture()
    : sink_(Log::AddSink([this](LogLevel /*level*/, std::string_view line) { lines_.emplace_back(line); })) {
    Log::SetEnabled(true);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines_, [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace engine::test

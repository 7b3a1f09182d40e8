/*
 * Counts frames in unscaled time, turns the count into a rate whenever an interval has passed, and
 * draws the last rate in a colour that tells how good it is.
 */
#include "framework/widgets/FPSWatcher.h"

#include "engine/core/Clock.h"
#include "engine/culture/Culture.h"
#include "engine/text/ImmediateLabels.h"

namespace framework {
namespace {

const Vector2 kLabelCorner{10, 10};
constexpr int kFontSize = 40;

Color ColorOf(float fps) {
    constexpr float kSmooth = 50, kFair = 40;
    constexpr Color kGreen{0, 1, 0}, kYellow{1, 1, 0}, kRed{1, 0, 0};
    // Both bounds are exclusive: exactly 50 is yellow, and exactly 40 is red.
    return fps > kSmooth ? kGreen : (fps > kFair ? kYellow : kRed);
}

}  // namespace

void FPSWatcher::Wake() {
    if (SetTargetFrameRate) Clock::frameCap = targetFrameRate;
}

// The time in which it counted no frames must not count against the rate.
void FPSWatcher::OnEnable() {
    f_LastInterval = Clock::unscaledTime();
    i_Frames = 0;
}

void FPSWatcher::OnFrame() {
    ++i_Frames;
    const double now = Clock::unscaledTime();
    if (now > f_LastInterval + f_UpdateInterval) {
        // Divides by the time that really passed, not by the interval: 31 frames in 0.52 seconds
        // give about 59.6.
        f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
        i_Frames = 0;
        f_LastInterval = now;
    }
    if (showFPS) ShowLabel();
}

void FPSWatcher::ShowLabel() {
    // `labelledFps_` starts at -1, which no rate equals, so the first call formats a label too.
    if (std::exchange(labelledFps_, f_Fps) != f_Fps) label_ = "FPS:" + Culture::Current().Format(f_Fps, "F2");
    ImmediateLabels::Show(kLabelCorner, label_, kFontSize, ColorOf(f_Fps));
}

}  // namespace framework

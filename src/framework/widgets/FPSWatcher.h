#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/Floor.h"

namespace framework {

/// Measures the frame rate, and shows it in the screen's upper left corner.
class FPSWatcher : public Behaviour<FPSWatcher> {
public:
    /// The rate that any watcher measured last.
    static inline float f_Fps = 0;

    /// Seconds to each measurement.
    float f_UpdateInterval = 0.5f;
    /// On waking, caps the frame rate at `targetFrameRate`.
    bool SetTargetFrameRate = false;
    int targetFrameRate = 60;
    bool showFPS = true;

private:
    void Wake() override;
    void OnEnable() override;
    void OnFrame() override;

    void ShowLabel();

    double f_LastInterval = 0;
    int i_Frames = 0;
    /// The label is formatted only when the rate has changed.
    std::string label_;
    float labelledFps_ = -1;
};

}  // namespace framework

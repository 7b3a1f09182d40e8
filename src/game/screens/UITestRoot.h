#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

/// The developer's overlay, with a switch for infinite props and a frame-rate meter.
///
/// Shown or not, it also governs the frame rate: every eleven seconds it lifts the cap for one, and by the rate that
/// it has then measured caps the game at 60 or 30 frames a second.
class UITestRoot : public Behaviour<UITestRoot> {
public:
    /// Floats over the game, and opens the panel.
    Ref<Object> btnTest;
    Ref<Object> TestPanel;
    Ref<Text> fpsText;
    /// Shows `fpsText`. Switching it off also ends the measuring, which leaves the lower cap.
    Ref<Toggle> fpsTog;
    Ref<Text> InfinitePropText;
    /// Shows `btnTest`.
    bool isDebug = false;

    /// Acts on "btnTest", "btnClose" and "btnInfiniteProp".
    void OnBtnClick(Ref<Object> trsTarget);
    void Open();
    void Close();
    static void QuitApk();
    void RefresIBUText() const;
    /// Moves `tra` so that its rectangle lies on the screen.
    static void DragRangeLimit(Ref<Object> tra);

    /// Starts the governor.
    void TweenCheckFps();
    /// Lifts the cap, or sets it by the last measured rate.
    void CheckFps(bool isClear) const;
    /// Counts one frame.
    void UpdateTick();
    void DrawFps() const;
    /// A tick is 100 nanoseconds.
    static std::int64_t TickToMilliSec(std::int64_t tick) { return tick / kTicksPerMillisecond; }

private:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    /// The rate is measured over windows of this many milliseconds.
    static constexpr std::int64_t mDelayFpsTime = 250;

    void Wake() override;
    void Start() override;
    void OnFrame() override { UpdateTick(); }
    bool OnMessage(const Message& message) override;

    void OnMeterToggled(bool isOn);

    bool isUpdateFPS = false;
    // The present window: its frames, and when it began on the local clock.
    std::int64_t mFrameCount = 0;
    std::int64_t mLastFrameTime = 0;
    float mLastFps = 0;
};

}  // namespace game

/*
 * Runs a debug panel and a frame-rate governor that meet in one measured rate, mLastFps. Frames
 * are counted in UpdateTick, which renews the rate at the end of a window, and the endless
 * sequence begun in Wake reads it through CheckFps when it caps the game again. Clicks arrive as
 * messages and are told apart by the name of the clicked object.
 */
#include "game/screens/UITestRoot.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/culture/Culture.h"
#include "engine/culture/FormatText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/GlobalEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/widgets/ButtonDragMove.h"
#include "framework/windows/UIManager.h"
#include "game/flow/GlobalEvents.h"
#include "game/props/PropCtr.h"

namespace game {
namespace {

constexpr float kCappedSeconds = 10;
constexpr float kUncappedSeconds = 1;
constexpr int kNoCap = std::numeric_limits<int>::max();
constexpr int kHighCap = 60;
constexpr int kLowCap = 30;
// Compared with the rate left by the uncapped second. Under a cap of 30 the game could not reach
// 45, so without that second it would never get back to 60.
constexpr float kLeastRateForHighCap = 45;

Color ColorOfRate(float rate) {
    // Both limits are exclusive: exactly 50 is yellow, and exactly 40 is red.
    if (rate > 50) return Color::Rgb(0x00FF00);
    return Color::Rgb(rate > 40 ? 0xFFFF00 : 0xFF0000);
}

}  // namespace

void UITestRoot::Wake() {
    btnTest->SetActive(isDebug);
    TestPanel->SetActive(false);
    btnTest->GetOrAdd<ButtonDragMove>();
    fpsTog->onValueChanged.Listen(self(), &UITestRoot::OnMeterToggled);
    fpsText->object().SetActive(fpsTog->isOn());
    // Measuring starts even if the toggle is off, because the governor needs a rate; the toggle
    // acts on it only when it changes.
    isUpdateFPS = true;
    TweenCheckFps();
}

void UITestRoot::Start() {
    UIManager::AddBtnListener(object());
    btnTest->SetPosition({Screen::width() / 2, Screen::height(), 0});
    // The point just set lies on the edge of the screen, so the limit has to come after it to
    // bring the whole rectangle inside.
    DragRangeLimit(btnTest);
}

bool UITestRoot::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &UITestRoot::OnBtnClick);
}

void UITestRoot::OnBtnClick(Ref<Object> trsTarget) {
    const std::string& name = trsTarget->name;
    if (name == "btnTest") {
        Open();
    } else if (name == "btnClose") {
        Close();
    } else if (name == "btnInfiniteProp") {
        PropCtr::I->SetInfiniteProp();
        GlobalEvent::Dispatcher(GlobalEvents::PropData_Dirty);
        Close();
    }
    AudioManager::Instance().Play(E_AudioType::Click);
}

void UITestRoot::Open() {
    TestPanel->SetActive(true);
    btnTest->SetActive(false);
    RefresIBUText();
}

void UITestRoot::Close() {
    TestPanel->SetActive(false);
    btnTest->SetActive(true);
}

void UITestRoot::QuitApk() {
    Application::Quit();
}

void UITestRoot::RefresIBUText() const {
    InfinitePropText->SetText(FormatText("无限道具:{0}", PropCtr::I->InfiniteProp()));
}

void UITestRoot::DragRangeLimit(Ref<Object> tra) {
    ButtonDragMove::DragRangeLimit(tra);
}

void UITestRoot::TweenCheckFps() {
    // No rate has been measured when the first callback runs, so mLastFps is 0 and the first ten
    // seconds are capped at 30.
    Sequence(this)
        .AppendCallback([this] { CheckFps(false); })
        .AppendInterval(kCappedSeconds)
        .AppendCallback([this] { CheckFps(true); })
        .AppendInterval(kUncappedSeconds)
        .Loops(kForever);
}

void UITestRoot::CheckFps(bool isClear) const {
    const int cap = mLastFps >= kLeastRateForHighCap ? kHighCap : kLowCap;
    Clock::frameCap = isClear ? kNoCap : cap;
    Log::Info("isClear___{}", ToText(isClear));
}

void UITestRoot::OnMeterToggled(bool isOn) {
    isUpdateFPS = isOn;
    if (!isOn) {
        mLastFps = 0;
        DrawFps();
    }
    fpsText->object().SetActive(fpsTog->isOn());
}

void UITestRoot::UpdateTick() {
    if (!isUpdateFPS) return;
    ++mFrameCount;
    const std::int64_t now = Clock::LocalMilliseconds();
    // Zero means that no window has begun yet.
    if (mLastFrameTime == 0) mLastFrameTime = now;
    if (const std::int64_t elapsed = now - mLastFrameTime; elapsed >= mDelayFpsTime) {
        // Divides by the time that really passed, since a window ends on the first frame at or
        // after 250 ms: 15 frames in 250 ms give 60, and 6 in 300 ms give 20.
        mLastFps = static_cast<float>(mFrameCount * 1000) / static_cast<float>(elapsed);
        mFrameCount = 0;
        mLastFrameTime = now;
    }
    // Players never see the meter, and should not pay for its text in every frame.
    if (fpsText->object().active()) DrawFps();
}

void UITestRoot::DrawFps() const {
    fpsText->SetText("fps: " + Culture::Current().Format(mLastFps, "F1"));
    fpsText->SetColor(ColorOfRate(mLastFps));
}

}  // namespace game

/*
 * Decides whether a control answers the pointer, and works out the scale at which it is drawn
 * around a press. The pointer events only store a start scale, a target and a time, from which
 * pressZoom() computes the current scale when asked. Without an accepted press, entering, leaving
 * and releasing do nothing.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

struct Spring {
    /// Both per second.
    float decay, radians;
};
constexpr Spring kGivingWay{45, 0};
constexpr Spring kReturning{11, 27};
constexpr float kSettleSeconds = 0.5f;

}  // namespace

bool Selectable::Usable() const {
    if (!interactable_ || !live()) return false;
    for (Ref<Object> each = object(); each; each = each->parent()) {
        const auto group = each->Get<CanvasGroup>();
        if (group && group->live() && !group->interactable) return false;
    }
    return true;
}

float Selectable::pressZoom() const {
    const auto seconds = static_cast<float>(Clock::unscaledTime() - press_->since);
    if (seconds >= kSettleSeconds || press_->from == press_->to) return press_->to;
    const Spring spring = press_->to == 1 ? kReturning : kGivingWay;
    // A release from 0.92 passes 1 and peaks near 1.02 after about 0.1 seconds. With zero radians
    // the cosine stays 1, so giving way never overshoots.
    const float swing = std::exp(-spring.decay * seconds) * std::cos(spring.radians * seconds);
    return press_->to + (press_->from - press_->to) * swing;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    // A backdrop that shrank would bare the screen's edges.
    if (!Usable() || rectTransform().screenBounds().size.x + 1 >= Screen::size().x) return;
    // Set first, since SpringTo copies it into the new press.
    press_->held = true;
    SpringTo(pressedScale);
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    // With a target of 1 the return is already under way, or nothing shrank.
    if (!std::exchange(press_->held, false) || press_->to == 1) return;
    // However short the tap was, it springs back from all the way down.
    press_ = Press{.from = pressedScale, .since = Clock::unscaledTime()};
}

void Selectable::OnPointerEnter(const PointerEvent& /*event*/) {
    if (press_->held) SpringTo(pressedScale);
}

void Selectable::OnPointerExit(const PointerEvent& /*event*/) {
    if (press_->held) SpringTo(1);
}

void Selectable::SpringTo(float scale) {
    // Starting from the scale drawn now avoids a jump when a spring is interrupted.
    press_ = Press{press_->held, pressZoom(), scale, Clock::unscaledTime()};
}

}  // namespace engine

#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr float kWheelStep = 140;
/// Rates are per second: a glide's speed falls by the factor e in 1 / kFriction seconds.
constexpr float kFriction = 2.2f;
constexpr float kSpringRate = 16;
constexpr float kSpeedTracking = 25;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5f;
/// The share of a short pull past the end that the content follows. It follows a long one ever less.
constexpr float kGive = 0.5f;

Vector2 Resisted(Vector2 pull, Vector2 viewSize) {
    return pull * kGive / (1.0f + glm::abs(pull) * kGive / glm::max(viewSize, 1.0f));
}

/// The pull that `Resisted` turns into `stretch`.
Vector2 PullFor(Vector2 stretch, Vector2 viewSize) {
    constexpr float kLeastSlack = 0.05f;
    return stretch / kGive / glm::max(1.0f - glm::abs(stretch) / glm::max(viewSize, 1.0f), kLeastSlack);
}

/// A step of a spring that brings `offset` to 0 without swinging past it. It is exact for a step of any length.
void Spring(float& offset, float& speed, float seconds) {
    const float decay = std::exp(-kSpringRate * seconds);
    const float drift = (speed + kSpringRate * offset) * seconds;
    offset = (offset + drift) * decay;
    speed = (speed - kSpringRate * drift) * decay;
    if (std::abs(offset) < kRestingDistance) offset = speed = 0;
}

}  // namespace

void ScrollView::Wake() {
    if (!content) return;
    Object& window = viewport().object();
    window.GetOrAdd<Mask>();
    if (!window.Get<Graphic>()) window.Add<Image>(kClear);
}

ScrollView::Limits ScrollView::limits() const {
    const Rect view = viewport().rect();
    const Vector2 scale = content->object().localScale();
    const Vector2 high = view.min - content->rect().min * scale;
    const Vector2 low = view.max() - content->rect().max() * scale;
    const Vector2 spare = glm::max(low - high, 0.0f);
    const Vector2 rest = high + spare * content->pivot();
    return {glm::min(low, rest), rest};
}

void ScrollView::MoveTo(Vector2 target) {
    const Vector3 before = content->object().localPosition();
    const Vector3 after{horizontal ? target.x : before.x, vertical ? target.y : before.y, before.z};
    if (after != before) content->object().SetLocalPosition(after);
}

Vector2 ScrollView::normalizedPosition() const {
    if (!content) return {0, 0};
    const Limits range = limits();
    return (range.high - position()) / glm::max(range.high - range.low, 1.0f);
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    SetNormalized(kHorizontal, position);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    SetNormalized(kVertical, position);
}

void ScrollView::SetNormalized(int axis, float share) {
    if (!content) return;
    // The content may have been filled in this very frame.
    Layout::Step();
    const Limits range = limits();
    Vector2 target = position();
    target[axis] = range.high[axis] + (range.low[axis] - range.high[axis]) * share;
    MoveTo(target);
    motion_->velocity[axis] = 0;
}

void ScrollView::OnMayDrag(const PointerEvent& /*event*/) {
    motion_->velocity = {0, 0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto pointer = content ? viewport().ScreenToLocal(event.position) : std::nullopt;
    if (!pointer) return;
    // Content that is caught while it springs back must not jump.
    const Vector2 inside = limits().Clamp(position());
    const Vector2 unresisted = inside + PullFor(position() - inside, viewport().size());
    motion_->drag = Drag{event.fingerId, unresisted - *pointer, position()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || !motion_->drag || motion_->drag->fingerId != event.fingerId) return;
    const auto pointer = viewport().ScreenToLocal(event.position);
    if (!pointer) return;
    const Vector2 wanted = *pointer + motion_->drag->grip;
    const Vector2 inside = limits().Clamp(wanted);
    MoveTo(elastic ? inside + Resisted(wanted - inside, viewport().size()) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (motion_->drag && motion_->drag->fingerId == event.fingerId) motion_->drag.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content || motion_->drag) return;
    const float step = event.scroll * kWheelStep;
    motion_->velocity = {0, 0};
    MoveTo(limits().Clamp(position() + (vertical ? Vector2(0, -step) : Vector2(step, 0))));
}

void ScrollView::OnLateFrame() {
    const float seconds = Clock::unscaledDelta();
    if (!content || seconds <= 0) return;
    if (!motion_->drag) return Coast(seconds);

    const Vector2 speed = (position() - motion_->drag->lastPosition) / seconds;
    motion_->drag->lastPosition = position();
    if (inertia) motion_->velocity = Lerp(motion_->velocity, speed, 1 - std::exp(-kSpeedTracking * seconds));
}

void ScrollView::Coast(float seconds) {
    const Limits range = limits();
    Vector2 inside = range.Clamp(position());
    Vector2 stretch = position() - inside;
    for (const int axis : {kHorizontal, kVertical}) {
        float& speed = motion_->velocity[axis];
        if (stretch[axis] != 0) {
            Spring(stretch[axis], speed, seconds);
            continue;
        }
        speed *= std::exp(-kFriction * seconds);
        if (std::abs(speed) < kRestingSpeed || !inertia) speed = 0;
        inside[axis] += speed * seconds;
    }
    MoveTo(elastic ? inside + stretch : range.Clamp(inside));
}

}  // namespace engine

/*
 * Turns a pointer position into a value, and shows the value through the anchors of the fill and
 * the handle. OnDrag finds the share of the track, for a press too, and SetValue clamps, shows and
 * reports the result.
 */
#include "engine/ui/Slider.h"

namespace engine {
namespace {

/// Anchors `part` from `from` to `to` along `axis`, and right across the other.
void Span(RectTransform& part, int axis, float from, float to) {
    Vector2 min = anchor::kBottomLeft;
    Vector2 max = anchor::kTopRight;
    min[axis] = from;
    max[axis] = to;
    part.SetAnchors(min, max);
}

}  // namespace

void Slider::SetValue(float value) {
    const float before = std::exchange(value_, std::clamp(value, min_, max_));
    // Needed even for an unchanged value, since SetRange may have moved its place in the range.
    Show();
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Usable()) return;
    const Ref<RectTransform> part = handleRect ? handleRect : fillRect;
    const RectTransform& track = part ? *part->object().parent()->Get<RectTransform>() : rectTransform();
    const std::optional<Vector2> point = track.ScreenToLocal(event.position);
    if (!point) return;
    const float share = InverseLerp(track.rect().min[axis()], track.rect().max()[axis()], (*point)[axis()]);
    // On a track from -100 to 100, a point at 50 is a share of 0.75. In a range of 0 to 10 that
    // gives 7.5, or 2.5 if reversed.
    SetValue(Lerp(min_, max_, reversed() ? 1 - share : share));
}

void Slider::Show() const {
    // Reversed, a share of 0.3 puts the edge at 0.7, and the fill runs from there to 1.
    const float edge = reversed() ? 1 - normalizedValue() : normalizedValue();
    if (fillRect) Span(*fillRect, axis(), reversed() ? edge : 0, reversed() ? 1 : edge);
    if (handleRect) Span(*handleRect, axis(), edge, edge);
}

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

}  // namespace engine

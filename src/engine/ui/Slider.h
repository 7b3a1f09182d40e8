#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value in a range that the pointer drags. It is shown by the anchors of a fill and a handle, both optional, whose
/// parent is the track.
class Slider : public Behaviour<Slider, Selectable>, public DragHandler {
public:
    Slider() { pressedScale = 1; }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    Signal<float> onValueChanged;

    float value() const { return value_; }
    /// Clamps it into the range.
    void SetValue(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float min, float max);
    float normalizedValue() const { return InverseLerp(min_, max_, value_); }
    /// 0 if it runs along x, 1 if along y.
    int axis() const;
    /// The value grows against that axis.
    bool reversed() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }

private:
    void OnEnable() override { Show(); }
    void Show() const;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};

}  // namespace engine

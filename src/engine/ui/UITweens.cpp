#include "engine/ui/UITweens.h"

namespace engine {
namespace {

template <class Owner, class T>
Tween TweenProperty(Ref<Owner> target, T (Owner::*getter)() const, void (Owner::*setter)(T), T to, float seconds) {
    const auto get = [target, getter] { return (*target.*getter)(); };
    return TweenValue(*target, get, [target, setter](T value) { (*target.*setter)(value); }, to, seconds);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return TweenProperty(std::move(group), &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return TweenProperty(std::move(graphic), &Graphic::alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween TweenColor(Ref<Graphic> graphic, Color to, float seconds) {
    return TweenProperty(std::move(graphic), &Graphic::color, &Graphic::SetColor, to, seconds);
}

Tween TweenFillAmount(Ref<Image> image, float to, float seconds) {
    return TweenProperty(std::move(image), &Image::fillAmount, &Image::SetFillAmount, to, seconds);
}

Tween MoveAnchored(Ref<RectTransform> rect, Vector2 to, float seconds) {
    return TweenProperty(std::move(rect), &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to,
                         seconds);
}

Tween TweenSizeDelta(Ref<RectTransform> rect, Vector2 to, float seconds) {
    return TweenProperty(std::move(rect), &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

}  // namespace engine

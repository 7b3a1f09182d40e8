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

}  // namespace engine

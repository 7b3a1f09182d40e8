/*
 * Staggers tweens over the children of an object. `PopStart` records the children's rest poses and
 * hides them, then `AnimateEnter` shows them, puts them at a start pose and tweens them back to
 * the record. `AnimateExit` needs no records, since `Leave` starts from wherever a child is now.
 * Both loops hand a `Turn` with a growing or shrinking delay to the switch that picks the tween.
 */
#include "kit/popups/UIGroupAnimate.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace kit {
namespace {

using AnimateType = UIGroupAnimate::AnimateType;

constexpr float kRiseDistance = 400;

/// One child's part in an entry or an exit.
struct Turn {
    // All tweens of one child share ease and delay, so the fade and the slide of `MoveBottomToTop`
    // run together.
    void Play(const Tween& tween) const { tween.Ease(ease).Delay(delay); }

    // Both loops fill these fields by position, so their order matters.
    AnimateType type;
    Ease ease;
    float power;
    float seconds;
    float delay;
};

// The switches below have no default, so a value outside the enum is turned away before them. The
// test relies on `Fade` being first and `MoveBottomToTop` last.
bool IsKnown(AnimateType type) {
    return type >= AnimateType::Fade && type <= AnimateType::MoveBottomToTop;
}

// An image wins over a text. The result is empty when the child has neither.
Ref<Graphic> FaceOf(const Object& child) {
    if (const auto image = child.Get<Image>()) return image;
    return child.Get<Text>();
}

// A fade needs a face, and this check is what lets `Enter` and `Leave` use `FaceOf` without
// testing it.
bool TakesTurn(const Object& child, AnimateType type) {
    return type != AnimateType::Fade || FaceOf(child);
}

/// The child's width and height times `power`, pointing away from the middle of its group.
Vector2 Outward(const Object& child, float power) {
    const auto rect = child.Get<RectTransform>();
    if (!rect) return Vector2(0);
    const Vector3 side = child.position() - child.parent()->position();
    // A child of 200 by 100 that sits left of and above the middle gives (-100, 50) at power 0.5.
    // One exactly in the middle counts as right and above.
    return rect->size() * power * Vector2(side.x < 0 ? -1 : 1, side.y < 0 ? -1 : 1);
}

void Enter(Object& child, const UIGroupAnimate::CacheState& rest, const Turn& turn) {
    const auto slideFrom = [&](float x, float y) {
        // The start pose is set at once, before the delay, so a waiting child does not show at its
        // rest place.
        child.SetLocalPosition(rest.localPosition + Vector3(x, y, 0));
        turn.Play(MoveLocal(child, rest.localPosition, turn.seconds));
    };
    switch (turn.type) {
        case AnimateType::Fade:
            FaceOf(child)->SetAlpha(1 - turn.power);
            return turn.Play(Fade(FaceOf(child), 1, turn.seconds));
        case AnimateType::MoveCenterHorizontal:
            return slideFrom(Outward(child, turn.power).x, 0);
        case AnimateType::MoveCenterVertical:
            // Vertically a child above the middle starts below its rest place and rises into it,
            // while the horizontal kind comes in from outside.
            return slideFrom(0, -Outward(child, turn.power).y);
        case AnimateType::Scale:
            // Power 0.3 starts at scale 0.7, and 1 or more starts at 0.
            child.SetLocalScale(Clamp01(1 - turn.power));
            return turn.Play(Scale(child, rest.localScale, turn.seconds));
        case AnimateType::MoveBottomToTop:
            child.GetOrAdd<CanvasGroup>().SetAlpha(0);
            turn.Play(Fade(child.Get<CanvasGroup>(), 1, turn.seconds));
            return slideFrom(0, -kRiseDistance * turn.power);
    }
}

void Leave(Object& child, const Turn& turn) {
    const auto slideBy = [&](float x, float y) {
        // The target is relative to the present place, so a second exit without an entry between
        // them carries the child further.
        turn.Play(MoveLocal(child, child.localPosition() + Vector3(x, y, 0), turn.seconds));
    };
    switch (turn.type) {
        case AnimateType::Fade:
            return turn.Play(Fade(FaceOf(child), 0, turn.seconds));
        case AnimateType::MoveCenterHorizontal:
            return slideBy(Outward(child, turn.power).x, 0);
        case AnimateType::MoveCenterVertical:
            return slideBy(0, Outward(child, turn.power).y);
        case AnimateType::Scale:
            return turn.Play(Scale(child, Clamp01(1 - turn.power), turn.seconds));
        case AnimateType::MoveBottomToTop:
            turn.Play(Fade(child.GetOrAdd<CanvasGroup>(), 0, turn.seconds));
            return slideBy(0, -kRiseDistance * turn.power);
    }
}

}  // namespace

void UIGroupAnimate::Start() {
    if (isAutoStartAnimate) PopStart();
}

void UIGroupAnimate::PopStart() {
    object().SetActive(true);
    // The records must exist before the entry, which reads its targets from them.
    CacheAllChildrenInfo();
    AnimateEnter(object(), animateType, easePopIn, easeValuePopIn, speedPopIn, delayTime, offsetDelayTime);
}

void UIGroupAnimate::PopEnd() {
    AnimateExit(object(), animateType, easePopOut, easeValuePopOut, speedPopOut, delayTime, offsetDelayTime);
}

void UIGroupAnimate::AnimateEnter(Ref<Object> transform, AnimateType animateType, Ease ease, float power, float speed,
                                  float delay, float offsetDelayTime) {
    if (!transform || !IsKnown(animateType)) return;
    float place = 0;
    for (const Ref<Object>& child : transform->CopyChildren()) {
        // Whatever a child does when it is shown may take it, or another, away.
        if (child) child->SetActive(true);
        // `place` advances just for children that take a turn, so a skipped one leaves no gap.
        // With a delay of 0.2 and an offset of 0.1 they start at 0.2, 0.3 and 0.4.
        if (!child || child->parent() != transform || !TakesTurn(*child, animateType)) continue;
        Enter(*child, GetCacheData(*child), {animateType, ease, power, speed, delay + place++ * offsetDelayTime});
    }
}

void UIGroupAnimate::AnimateExit(Ref<Object> transform, AnimateType animateType, Ease ease, float power, float speed,
                                 float delay, float offsetDelayTime) {
    if (!transform || !IsKnown(animateType)) return;
    // Counting down makes the last child leave first: three children with an offset of 0.1 and no
    // delay wait 0.3, 0.2 and 0.1 seconds.
    auto place = static_cast<float>(transform->childCount());
    for (const Ref<Object>& child : transform->CopyChildren()) {
        if (child && animateType == AnimateType::MoveBottomToTop) child->SetActive(true);
        if (!child || !TakesTurn(*child, animateType)) continue;
        Leave(*child, {animateType, ease, power, speed, delay + place-- * offsetDelayTime});
    }
}

void UIGroupAnimate::CacheAllChildrenInfo() {
    for (const Ref<Object>& child : object().CopyChildren()) {
        if (!child) continue;
        SaveCacheData(*child);
        child->SetActive(false);
    }
}

void UIGroupAnimate::SaveCacheData(const Object& trans) {
    // An existing record is kept, so an entry that begins while children are still displaced aims
    // at their first poses.
    _cacheDic->try_emplace(trans.id(), CacheState{trans.localPosition(), trans.localEulerAngles(), trans.localScale()});
}

UIGroupAnimate::CacheState UIGroupAnimate::GetCacheData(const Object& trans) const {
    const auto record = _cacheDic->find(trans.id());
    // Without a record a slide would end at the local origin, and a scale at 0.
    return record == _cacheDic->end() ? CacheState{} : record->second;
}

}  // namespace kit

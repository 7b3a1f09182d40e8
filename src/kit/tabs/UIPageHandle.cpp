#include "kit/tabs/UIPageHandle.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Graphic.h"

namespace kit {
namespace {

constexpr float kUnlitAlpha = 0.6f;
constexpr float kPunchStrength = 0.1f;
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void UIPageHandle::Init(int /*page*/, int pageMax) {
    for (int i = 0; i < object().childCount(); ++i) object().child(i).SetActive(i < pageMax);
    while (object().childCount() > 0 && object().childCount() < pageMax) {
        Object& dot = object().child(0).Clone(object());
        dot.SetLocalScale(1);
        dot.SetLocalEulerAngles(Vector3(0));
    }
    Init();
}

void UIPageHandle::UpdateTabState(Object& dot, bool selected) {
    const Object& face = dot.childCount() > 0 ? dot.child(0) : dot;
    if (const auto graphic = face.Get<Graphic>()) graphic->SetColor(kWhite.WithAlpha(selected ? 1 : kUnlitAlpha));
}

void UIPageHandle::OnButtonDown(int index) {
    if (index >= object().childCount()) return;
    Object& dot = object().child(index);
    // A punch returns to the scale that it started from, which must not be the middle of another.
    CompleteTweens(dot);
    PunchScale(dot, Vector3(kPunchStrength), kPunchSeconds);
}

}  // namespace kit

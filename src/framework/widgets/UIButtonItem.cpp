#include "framework/widgets/UIButtonItem.h"

#include "engine/tween/ObjectTweens.h"

namespace framework {
namespace {

/// At a power of 1.
constexpr float kScalePunch = 0.3f;

}  // namespace

void UIButtonItem::RunTween() {
    if (trsTarget && !tween_.playing()) {
        tween_ = kit::PresetTween::Make(*trsTarget, type, duration, power, scale_, kScalePunch).Id(trsTarget);
    }
}

void UIButtonItem::OnDisable() {
    // The feedback runs to its end, or the button would come back half squashed.
    if (!tween_.playing() || trsTarget != Ref(object())) KillTweens(object());
}

}  // namespace framework

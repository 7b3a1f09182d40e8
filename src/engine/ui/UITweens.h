#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

// The component, which must exist, is the tween's target: `KillTweens(group)` ends `Fade(group, ...)`.

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween TweenColor(Ref<Graphic> graphic, Color to, float seconds);
Tween TweenFillAmount(Ref<Image> image, float to, float seconds);

Tween MoveAnchored(Ref<RectTransform> rect, Vector2 to, float seconds);
Tween TweenSizeDelta(Ref<RectTransform> rect, Vector2 to, float seconds);

}  // namespace engine

/*
 * Builds one endless tween sequence that rewrites the text from its remembered beginning, so the
 * dots never pile up.
 */
#include "framework/toasts/UILoadingDot.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace framework {
namespace {

constexpr float kChangeSeconds = 0.01f;
constexpr float kHoldSeconds = 0.25f;

}  // namespace

void UILoadingDot::Start() {
    txt_ = object().Get<Text>();
    strBase_ = txt_->text();
    const Sequence cycle(txt_);
    // Each step takes 0.01 + 0.25 seconds, so a cycle of four lasts 1.04.
    for (const char* dots : {".", "..", "...", ""}) {
        cycle.AppendInterval(kChangeSeconds)
            .AppendCallback([txt = txt_, shown = strBase_ + dots] { txt->SetText(shown); })
            .AppendInterval(kHoldSeconds);
    }
    cycle.Loops(kForever).OwnedBy(self());
}

}  // namespace framework

#include "framework/toasts/UILoadingDot.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace framework {
namespace {

constexpr float kChangeSeconds = 0.01f;
constexpr float kHoldSeconds = 0.25f;

}  // namespace

void UILoadingDot::Start() {
    const Ref<Text> txt = object().Get<Text>();
    const std::string strBase = txt->text();
    const Sequence cycle(txt);
    for (const char* dots : {".", "..", "...", ""}) {
        cycle.AppendInterval(kChangeSeconds)
            .AppendCallback([txt, shown = strBase + dots] { txt->SetText(shown); })
            .AppendInterval(kHoldSeconds);
    }
    cycle.Loops(kForever).OwnedBy(self());
}

}  // namespace framework

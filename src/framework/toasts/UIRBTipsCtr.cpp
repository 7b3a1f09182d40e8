#include "framework/toasts/UIRBTipsCtr.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "framework/toasts/UIRBMsgTip.h"
#include "framework/windows/UIManager.h"
#include "kit/popups/UIPopAnimate.h"

namespace framework {
namespace {

/// Room kept between a toast and what it stands clear of: a rim is drawn a little wider than its rectangle.
constexpr float kClearance = 24;
/// Between the heights that are tried, the nearest to its home first.
constexpr float kStep = 20;

Rect Grown(const Rect& rect, float by) {
    return {rect.min - Vector2(by), rect.size + Vector2(2 * by)};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max());
}

Ref<Object> TopWindow() {
    if (!UIManager::Instance || !UIManager::Instance->object().activeInTree()) return nullptr;
    const auto windows = UIManager::Instance->object().children();
    const auto top = std::ranges::find_if(windows.rbegin(), windows.rend(), &Object::active);
    return top == windows.rend() ? nullptr : *top;
}

/// The panel of a window, as it stands when its entry or exit has ended.
std::optional<Rect> PanelOf(const Ref<Object>& window) {
    const Ref<kit::UIPopAnimate> pop = window ? window->Get<kit::UIPopAnimate>() : nullptr;
    if (!pop || !pop->content) return std::nullopt;
    const Ref<RectTransform> panel = pop->content->Get<RectTransform>();
    const float scale = pop->content->localScale().x;
    if (!panel || scale <= 0) return std::nullopt;
    const Rect bounds = panel->screenBounds();
    const Vector2 size = bounds.size / scale;
    return Rect{bounds.center() - size * 0.5f, size};
}

/// The toast may lie over a panel or beside it, but not across its rim, and never over the control just pressed.
bool Clear(const Rect& way, const std::optional<Rect>& panel, const std::optional<Rect>& pressed) {
    if (!Inside(way, Grown(Screen::safeArea, -kClearance))) return false;
    if (pressed && way.Overlaps(Grown(*pressed, kClearance))) return false;
    if (!panel) return true;
    return Inside(way, Grown(*panel, -kClearance)) || !way.Overlaps(Grown(*panel, kClearance));
}

}  // namespace

void UIRBTipsCtr::ShowMsg(std::string_view msg) {
    if (shown_ && shown_->txtInfo->text() == msg) {
        shown_->Msg(msg);
        shownSince_ = Clock::time();
        shownFrame_ = Clock::frame();
        return StandClear(*shown_);
    }
    if (waiting_.empty() && Read()) return Show(msg);
    if (std::ranges::find(waiting_, msg) == waiting_.end()) waiting_.emplace_back(msg);
}

void UIRBTipsCtr::OnFrame() {
    if (Input::pointer().pressed) lastPress_ = Clock::frame();
    if (waiting_.empty() || !Read()) return;
    const std::string next = std::move(waiting_.front());
    waiting_.pop_front();
    Show(next);
}

void UIRBTipsCtr::OnLateFrame() {
    // A window that has come or gone this frame may have put the toast across a rim.
    if (shown_ && TopWindow() != placedOver_) StandClear(*shown_);
}

bool UIRBTipsCtr::Read() const {
    const bool pressedSince = lastPress_ > shownFrame_ || (Input::pointer().pressed && Clock::frame() > shownFrame_);
    return !shown_ || pressedSince || Clock::time() - shownSince_ >= kLeastSeconds;
}

void UIRBTipsCtr::Show(std::string_view msg) {
    if (shown_) shown_->object().DestroyNow();
    shown_ = goMsgTip->Clone(trsRoot).Get<UIRBMsgTip>();
    shown_->Msg(msg);
    shownSince_ = Clock::time();
    shownFrame_ = Clock::frame();
    StandClear(*shown_);
}

void UIRBTipsCtr::StandClear(const UIRBMsgTip& toast) {
    if (!home_) home_ = trsRoot->localPosition();
    trsRoot->SetLocalPosition(*home_);
    Layout::RebuildNow(toast.object());
    const Ref<RectTransform> rect = toast.object().Get<RectTransform>();
    if (!rect) return;

    // It rises from its start, so its way is its rectangle drawn out upwards by the rise.
    Rect start = rect->screenBounds();
    start.min.y -= toast.object().localPosition().y;
    const Rect way{start.min, start.size + Vector2(0, UIRBMsgTip::kRise)};
    placedOver_ = TopWindow();
    const std::optional<Rect> panel = PanelOf(placedOver_);
    // A control under a window that has come on top since is out of sight, and kept in sight by nothing.
    std::optional<Rect> pressed;
    const Ref<Object> control = Pointer::selected();
    if (control && control->activeInTree() && (!placedOver_ || control->IsBelow(*placedOver_))) {
        if (const Ref<RectTransform> bounds = control->Get<RectTransform>()) pressed = bounds->screenBounds();
    }

    const int steps = static_cast<int>(static_cast<float>(Screen::height()) / kStep);
    for (int step = 0; step <= steps; ++step) {
        for (const float shift : {-kStep * static_cast<float>(step), kStep * static_cast<float>(step)}) {
            if (!Clear({way.min + Vector2(0, shift), way.size}, panel, pressed)) continue;
            trsRoot->SetLocalPosition(*home_ + Vector3(0, shift, 0));
            return;
        }
    }
}

}  // namespace framework

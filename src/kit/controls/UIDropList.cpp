/*
 * Tweens a panel's height between its scene height and `minSize`, ignoring clicks until the
 * running tween ends.
 */
#include "kit/controls/UIDropList.h"

#include "engine/ui/layout/Layout.h"

namespace kit {
namespace {

constexpr float kMoveSeconds = 0.4f;

}  // namespace

void UIDropList::Wake() {
    if (contentArea) {
        // The open height must be read before the next line shrinks the panel.
        _dropListSize = contentArea->size();
        contentArea->SetSizeAlong(kVertical, minSize);
    }
    if (m_Button) m_Button->onClick.Listen(this, &UIDropList::OnClick);
    isShow_ = false;
}

void UIDropList::OnClick() {
    if (isMoving()) return;
    // Sent even without a content area, since that check comes after.
    onChangeDisplay(isShow_);
    if (!contentArea) return;
    const auto resize = [area = contentArea](float height) { area->SetSizeAlong(kVertical, height); };
    movement_ =
        TweenBetween(contentArea, contentArea->size().y, isShow_ ? minSize : _dropListSize.y, kMoveSeconds, resize)
            .Id(object())
            .OwnedBy(this)
            .OnComplete([this] { isShow_ = !isShow_; });
}

}  // namespace kit

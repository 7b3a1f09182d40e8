/*
 * Scales the image and narrows its texture rectangle by the same factor, while each frame shifts
 * that rectangle to make the texture flow.
 */
#include "kit/bars/UIAnimateBar.h"

namespace kit {

void UIAnimateBar::SetFillAmount(float value) {
    Init();
    ShowFill(value);
}

void UIAnimateBar::Init() {
    // Without an image the flag stays unset, so a later call can still initialise.
    if (!m_barUI || std::exchange(m_isInit, true)) return;
    // Must be read before ShowFill narrows the rectangle: at a fill of 0.25, a width of 2 becomes
    // 0.5.
    m_initUvRectWidth = m_barUI->uvRect().size.x;
    ShowFill(m_fillAmount);
}

void UIAnimateBar::OnFrame() {
    if (!m_barUI) return;
    Rect shown = m_barUI->uvRect();
    shown.min.x -= m_speed;
    m_barUI->SetUvRect(shown);
}

void UIAnimateBar::ShowFill(float value) {
    m_fillAmount = Clamp01(value);
    if (!m_barUI) return;

    Vector3 scale = m_barUI->object().localScale();
    scale.x = m_fillAmount;
    m_barUI->object().SetLocalScale(scale);

    Rect shown = m_barUI->uvRect();
    shown.size.x = m_fillAmount * m_initUvRectWidth;
    m_barUI->SetUvRect(shown);
}

}  // namespace kit

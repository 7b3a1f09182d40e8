#pragma once

#include "engine/ui/TextureImage.h"
#include "kit/Floor.h"

namespace kit {

/// A bar of flowing texture. A shorter bar shows less of the texture, instead of squeezing it.
class UIAnimateBar : public Behaviour<UIAnimateBar> {
public:
    /// `speed` is in widths of the texture for each frame, however long that takes.
    UIAnimateBar(Ref<TextureImage> barUI, float speed, float fillAmount)
        : m_barUI(std::move(barUI)), m_speed(speed), m_fillAmount(fillAmount) {}

    float FillAmount() const { return m_fillAmount; }
    /// Clamps it to 0..1. The image is scaled about its pivot.
    void SetFillAmount(float value);
    /// Takes what the image shows now as the full bar, and applies the fill. Only the first call, or waking, counts.
    void Init();

private:
    void Wake() override { Init(); }
    void OnFrame() override;
    void ShowFill(float value);

    Ref<TextureImage> m_barUI;
    float m_speed;
    float m_fillAmount;
    float m_initUvRectWidth = 0;
    bool m_isInit = false;
};

}  // namespace kit

#pragma once

#include "kit/bars/LaggingBar.h"

namespace kit {

/// A lagging bar of filled images, whose background pulses while the value is low. Any image may be missing.
class UIProgressAmount : public Behaviour<UIProgressAmount, LaggingBar> {
public:
    UIProgressAmount() { progress = 0; }

    Ref<Image> imageBg;
    Ref<Image> imageBottom;
    Ref<Image> imageTop;
    Color colorBg;
    /// The top image's.
    Color colorHeal;
    Color colorDanger;
    Color colorReduce;
    Color colorIncrease;
    /// The highest value that counts as low.
    float dangerRange = 0.2f;

private:
    void Start() override;
    void OnFrame() override;
    void DrawBars() const;
    void FadeBackground();

    /// In pulses.
    float _dangerFadeTime = 0;
};

}  // namespace kit

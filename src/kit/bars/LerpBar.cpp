/*
 * Drives both layers from the true and the lagging value in every frame, and leaves it to the
 * subclasses how a layer is filled and coloured.
 */
#include "kit/bars/LerpBar.h"

namespace kit {
namespace {

Ref<Image> ImageOf(const Ref<UISlicedProgressBar>& bar, Ref<Image>& known) {
    // While the bar is missing nothing is remembered, so a later call looks again.
    if (!known && bar) known = bar->object().Get<Image>();
    return known;
}

}  // namespace

void LerpBar::ForceSetProgress(float value) {
    // With both values equal, no coloured section is left.
    progress = _progress = value;
    FillBars(value, value);
}

void LerpBar::ShowSettings() {
    Tint(UpperImage(), baseColor);
    ForceSetProgress(progress);
}

void LerpBar::Wake() {
    if (!startFillAnimate) ForceSetProgress(1);
}

void LerpBar::OnFrame() {
    CatchUp(lerpSpeed);
    // A fall from 0.8 to 0.5 gives false: the lower layer shows the loss up to 0.8, and the upper
    // one ends at 0.5.
    Tint(LowerImage(), ChangeColor(_progress < progress));
    Tint(UpperImage(), baseColor);
    FillBars(lowerFill(), upperFill());
}

void UIAmountLerpBar::FillBars(float lower, float upper) {
    Fill(mColorBar1, lower);
    Fill(mColorBar2, upper);
}

void UISliceLerpBar::FillBars(float lower, float upper) {
    if (mBar1) mBar1->SetProgress(lower);
    if (mBar2) mBar2->SetProgress(upper);
}

Ref<Image> UISliceLerpBar::LowerImage() {
    return ImageOf(mBar1, mImageBar1);
}

Ref<Image> UISliceLerpBar::UpperImage() {
    return ImageOf(mBar2, mImageBar2);
}

}  // namespace kit

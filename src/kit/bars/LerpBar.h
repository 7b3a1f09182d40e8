#pragma once

#include "kit/bars/LaggingBar.h"
#include "kit/bars/UISlicedProgressBar.h"

namespace kit {

/// A lagging bar whose layers are bar 1, below, and bar 2, which is in the base colour.
class LerpBar : public LaggingBar {
public:
    /// For the owner to read.
    Ref<Image> mBgBar;
    Color baseColor;
    /// Fills up from empty when it is first shown. Otherwise waking makes it full, whatever `progress` says.
    bool startFillAnimate = false;
    /// The share of the remaining way that is covered in a second.
    float lerpSpeed = 2;

    /// Without the lag.
    void ForceSetProgress(float value);
    /// Shows `progress` and `baseColor` at once. For after they have been edited.
    void ShowSettings();

protected:
    void Wake() override;

private:
    void OnFrame() override;

    virtual void FillBars(float lower, float upper) = 0;
    virtual Ref<Image> LowerImage() = 0;
    virtual Ref<Image> UpperImage() = 0;
    virtual Color ChangeColor(bool growing) const = 0;
};

/// Its layers are filled images.
class UIAmountLerpBar : public Behaviour<UIAmountLerpBar, LerpBar> {
public:
    Ref<Image> mColorBar1;
    Ref<Image> mColorBar2;
    Color damageColor;
    Color healColor;

private:
    void FillBars(float lower, float upper) override;
    Ref<Image> LowerImage() override { return mColorBar1; }
    Ref<Image> UpperImage() override { return mColorBar2; }
    Color ChangeColor(bool growing) const override { return growing ? healColor : damageColor; }
};

/// Its layers change their width, for sliced images that must keep their ends.
class UISliceLerpBar : public Behaviour<UISliceLerpBar, LerpBar> {
public:
    /// Each has its image on its own object.
    Ref<UISlicedProgressBar> mBar1;
    Ref<UISlicedProgressBar> mBar2;
    Color decreaseColor;
    Color increseColor;

private:
    void FillBars(float lower, float upper) override;
    Ref<Image> LowerImage() override;
    Ref<Image> UpperImage() override;
    Color ChangeColor(bool growing) const override { return growing ? increseColor : decreaseColor; }

    // Looked up when first needed.
    Ref<Image> mImageBar1;
    Ref<Image> mImageBar2;
};

}  // namespace kit

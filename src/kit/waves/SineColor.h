#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "kit/waves/SineBase.h"

namespace kit {

/// Blends between two colours. Waking leaves the phase at 0 and sets `periodOffset` to half a period back, which only
/// a later `Init` heeds. With a `magnitudeRandom` it rests on each colour for a while.
class SineColor : public SineBase {
public:
    /// Shown at the wave's top.
    Color targetColor{1, 0, 0, 1};
    /// Shown at its bottom.
    Color currentColor;

protected:
    void AfterInit() override;

private:
    void UpdateFromPhase(float waveValue) override;
    virtual void Show(Color color) = 0;
};

/// Pulses its object's mesh alone, from the colour that its material has on waking.
class MaterialSineColor : public Behaviour<MaterialSineColor, SineColor> {
private:
    void Wake() override;
    void Show(Color color) override;

    Ref<MeshRenderer> meshRenderer;
};

/// Pulses its object's graphic.
class UISineColor : public Behaviour<UISineColor, SineColor> {
public:
    /// Looked up on waking.
    Ref<Graphic> graphic;

private:
    void Wake() override;
    void Show(Color color) override;
};

}  // namespace kit

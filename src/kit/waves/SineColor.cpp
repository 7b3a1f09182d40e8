/*
 * Turns each wave value into a colour between two ends and passes it to `Show`, which paints the
 * component found on waking.
 */
#include "kit/waves/SineColor.h"

namespace kit {

void SineColor::AfterInit() {
    SetMagnitude(1);
    periodOffset = -period / 2;
}

void SineColor::UpdateFromPhase(float waveValue) {
    // Maps -1 to 0 and `currentColor`, 0 to an even mix, and 1 to `targetColor`.
    Show(Lerp(currentColor, targetColor, (waveValue + 1) / 2));
}

void MaterialSineColor::Wake() {
    AfterInit();
    meshRenderer = object().Get<MeshRenderer>();
    if (meshRenderer) currentColor = meshRenderer->material().color();
}

void MaterialSineColor::Show(Color color) {
    if (meshRenderer) meshRenderer->material().SetColor(color);
}

void UISineColor::Wake() {
    AfterInit();
    graphic = object().Get<Graphic>();
}

void UISineColor::Show(Color color) {
    if (graphic) graphic->SetColor(color);
}

}  // namespace kit

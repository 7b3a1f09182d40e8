/*
 * Moves the lagging value towards the true one and passes fills and colours to the images.
 */
#include "kit/bars/LaggingBar.h"

#include "engine/core/Clock.h"

namespace kit {

// At speed 2, a frame of 0.05 seconds closes a tenth of the gap.
void LaggingBar::CatchUp(float speed) {
    _progress = Lerp(_progress, progress, speed * Clock::delta());
}

void LaggingBar::Fill(const Ref<Image>& image, float amount) {
    if (image) image->SetFillAmount(amount);
}

void LaggingBar::Tint(const Ref<Image>& image, Color color) {
    if (image) image->SetColor(color);
}

}  // namespace kit

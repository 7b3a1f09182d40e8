/*
 * Fits root canvases to the screen and marks the overlay's order as changed when a sorting order
 * is set. Fit runs when a canvas wakes and after each change to its scaler.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Overlay.h"

namespace engine {

bool Canvas::isRoot() const {
    const Ref<Object> parent = object().parent();
    return !parent || !parent->GetAbove<Canvas>();
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    Overlay::MarkOrderChanged();
}

void Canvas::OverrideSorting(int order) {
    overrideSorting_ = true;
    SetSortingOrder(order);
}

void Canvas::Fit() {
    if (!isRoot()) return;
    const auto scaler = object().Get<CanvasScaler>();
    const float scale = scaler ? scaler->scaleFactor() : 1;
    // Divided by the scale that is set next, so that the two cancel out: at a scale of 0.5 a
    // screen of 540 by 960 gets a canvas of 1080 by 1920 units.
    rectTransform().Place(anchor::kCenter, {0, 0}, Screen::size() / scale);
    object().SetLocalScale(scale);
    object().SetPosition({Screen::size() / 2.0f, 0});
}

void Canvas::Wake() {
    Drawing::SetOverlay(&Overlay::Draw);
    Fit();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    reference_ = resolution;
    FitCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Clamp01(match);
    FitCanvas();
}

float CanvasScaler::scaleFactor() const {
    // Blended as ratios, so that twice as wide and half as high cancel out at a match of one half.
    const Vector2 ratio = Screen::size() / reference_;
    // Ratios of 2 and 0.5 at a match of 0.5 give 1.
    return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

void CanvasScaler::FitCanvas() const {
    // A canvas that is not there yet needs nothing here, as it reads the scaler when it wakes.
    if (const auto canvas = object().Get<Canvas>()) canvas->Fit();
}

}  // namespace engine

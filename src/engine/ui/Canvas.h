#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Shows the graphics on and below its object, above the world. A root canvas covers the screen, and below it world
/// positions are the virtual screen's pixels. A disabled canvas hides its graphics.
class Canvas final : public Behaviour<Canvas, Widget> {
public:
    /// When off, the pointer passes through its graphics; a canvas nested in it decides for itself.
    bool receivesPointer = true;

    /// No canvas is above it.
    bool isRoot() const;

    /// Higher orders lie on top; equal ones go by the tree. It counts for a root canvas and for one that overrides.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool overrideSorting() const { return overrideSorting_; }
    /// Takes a nested canvas out of its parent's drawing order, and out of the masks above it.
    void OverrideSorting(int order);

    /// Lays a root canvas over the screen. It does so itself when it wakes.
    void Fit();

private:
    void Wake() override;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

/// Scales the root canvas of its object, so that a layout made for one resolution fills any screen.
class CanvasScaler : public Behaviour<CanvasScaler> {
public:
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution);
    /// 0 keeps the reference's width and 1 its height.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    /// Pixels to a unit of the canvas.
    float scaleFactor() const;

private:
    void OnAdded() override { FitCanvas(); }
    void FitCanvas() const;

    Vector2 reference_{1080, 1920};
    float match_ = 0;
};

}  // namespace engine

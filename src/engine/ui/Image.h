#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

/// Where a filled image starts and which way it grows. The round ones start at twelve o'clock.
enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

/// A sprite over its rectangle; plain colour without one.
class Image : public Behaviour<Image, Graphic> {
public:
    Image() = default;
    /// A sprite with a border is sliced.
    explicit Image(Sprite sprite, Color color = kWhite);
    explicit Image(Color color) { Graphic::SetColor(color); }

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { Change(sprite_, std::move(sprite)); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { Change(type_, type); }
    /// A simple or filled image keeps the sprite's proportions, inside the rectangle and about its pivot.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }
    /// How large a pixel of a sliced border or of a tile is drawn.
    float pixelSize() const { return pixelSize_; }
    void SetPixelSize(float size) { Change(pixelSize_, size); }

    /// The share of a filled image that is shown, clamped to 0..1. A straight fill cuts the sprite off, unless that has
    /// a border: then it is sliced into the filled part, so that a bar keeps its round ends.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
    FillDirection fillDirection() const { return fillDirection_; }
    void SetFillDirection(FillDirection direction) { Change(fillDirection_, direction); }

    /// Gives the rectangle the sprite's size in pixels, and brings its anchors together. Nothing without a sprite.
    void SetNativeSize();

private:
    void FillMesh(Mesh& mesh) override;
    void Paint(Batcher& batcher, const Mesh& mesh, Color tint) override;

    Rect PictureRect() const;
    void AddFilled(Mesh& mesh) const;

    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        MarkMeshDirty();
    }

    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillDirection fillDirection_ = FillDirection::LeftToRight;
    float fillAmount_ = 1;
    float pixelSize_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace engine

/*
 * Stores a text with its style and lays it out only when someone asks. A real change of either
 * goes through `Invalidate`, after which `measured` and `layout` redo their part once and keep the
 * result.
 */
#include "engine/text/Lettering.h"

#include "engine/culture/Strings.h"

namespace engine {

void Lettering::SetText(std::string_view text) {
    // The size is in bytes, never fewer than the characters, so a short text skips the cut.
    if (text.size() > kMostCharacters) text = FirstCharacters(text, kMostCharacters);
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

void Lettering::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    Invalidate();
}

void Lettering::ShrinkToFit(int minFontSize) {
    Restyle(&TextStyle::shrinkToFit, true);
    Restyle(&TextStyle::minFontSize, minFontSize);
}

void Lettering::SetOutline(Color color, float width) {
    decoration_.outlineColor = color;
    decoration_.outlineWidth = width;
}

void Lettering::SetShadow(Color color, Vector2 offset, float softness) {
    decoration_.shadowColor = color;
    decoration_.shadowOffset = offset;
    decoration_.shadowSoftness = softness;
}

const TextLayout& Lettering::measured() const {
    if (!isMeasured_) layout_.Set(text_, style_);
    isMeasured_ = true;
    return layout_;
}

const TextLayout& Lettering::layout() const {
    measured();
    const Rect box = TextBox();
    // A box that alone has changed needs new places, but no new measuring.
    if (arrangedIn_ != box) layout_.Arrange(box);
    arrangedIn_ = box;
    return layout_;
}

void Lettering::Invalidate() {
    isMeasured_ = false;
    arrangedIn_.reset();
    OnLetteringChanged();
}

}  // namespace engine

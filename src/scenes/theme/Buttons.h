#pragma once

// A button's text is its child "label", and its picture the child "icon".

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "scenes/theme/Surfaces.h"

namespace scenes::theme {

enum class Hue { Green, Gold, Blue, Violet, Pink, Grey };

inline const Vector2 kLargeButton{560, 144};
inline const Vector2 kMediumButton{360, 112};
inline const Vector2 kSmallButton{220, 80};

struct ButtonLook {
    Hue hue = Hue::Green;
    /// The frame and the lettering follow the height. A crowded row may make it narrower.
    Vector2 size = kLargeButton;
    /// The path of a picture in front of the words.
    std::string_view icon{};
};

/// The general form.
Button& TextButton(Node parent, std::string name, const Words& words, const ButtonLook& look = {});
/// Green: what the player is expected to do.
Button& PrimaryButton(Node parent, std::string name, const Words& words, Vector2 size = kLargeButton);
/// Violet: another way on.
Button& SecondaryButton(Node parent, std::string name, const Words& words, Vector2 size = kLargeButton);
/// Gold and gleaming, with the mark of a video.
Button& AdButton(Node parent, std::string name, const Words& words, Vector2 size = kLargeButton);
/// Round, with one of the glyphs in `icons/`.
Button& IconButton(Node parent, std::string name, std::string_view glyph, Hue hue = Hue::Violet, float size = 108);
/// A bare picture, such as the gift box.
Button& PictureButton(Node parent, std::string name, std::string_view path, float width = 0);
/// Underlined words: an address, or a quiet "no, thanks".
Button& LinkButton(Node parent, std::string name, const Words& words = {});

/// Lets all of an existing object's rectangle take the pointer, for a control on it.
Object& Touchable(Node thing);
/// Makes a button of an existing object, such as a card.
Button& AsButton(Node thing);

/// The child "label" of a button or a pill.
Text& LabelOf(Node thing);

}  // namespace scenes::theme

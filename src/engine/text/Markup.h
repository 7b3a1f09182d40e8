#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

// The tags of a rich text: <b>, <i>, <size=40> and <color=…>, each with its closing tag. A colour is #RGB, #RGBA,
// #RRGGBB, #RRGGBBAA or a name such as red. Tags nest, one left open lasts to the end, and a closing tag with nothing
// to close is dropped. Whatever else begins with "<" is shown as it stands.

namespace engine {

/// A character to show, and what the tags around it ask for.
struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color32> color;
    /// 0 where no tag sets it.
    float size = 0;
    bool bold = false;
    bool italic = false;
};

/// Replaces the contents of `characters` with those of `text`, which may be any bytes.
void ParseMarkup(std::string_view text, bool readTags, std::vector<MarkedCharacter>& characters);

/// `text` such that none of it is read as a tag: for what a server or the player wrote, inside a rich text.
std::string EscapeMarkup(std::string_view text);

/// What a rich text shows, without its tags.
std::string StripMarkup(std::string_view text);

}  // namespace engine

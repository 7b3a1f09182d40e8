#pragma once

#include <string>
#include <vector>

#include "app/playtest/Driver.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Text.h"

namespace app {

/// The fields of the answer to `state`.
JsonValue::Members DescribeState(const Driver& driver);

/// The names of the open windows, topmost last.
std::vector<std::string> OpenWindows();
/// As shown: the world's first, then the interface's from back to front.
std::vector<std::string> VisibleTexts();
/// The size of the smallest letters of a text of the interface, in the virtual screen's pixels: after shrinking to
/// fit, and with the scale of everything above it. A pressed control draws its texts smaller still, for a moment.
float LaidOutSize(const Text& text);
/// What was typed into an input; for anything else, the texts on and below it, a line each.
std::string TextOf(const Object& object);

}  // namespace app

#pragma once

#include <string>

#include "foundation/Floor.h"

namespace foundation {

/// The contents of a text file, under its file name without folder and extension.
struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace foundation

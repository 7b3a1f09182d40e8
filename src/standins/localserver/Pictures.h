#pragma once

#include <optional>
#include <string>

#include "standins/Floor.h"

namespace standins {

/// The drawing `assets/server/<name>.svg` as a PNG file, which is what the client takes from a server.
std::optional<std::string> PictureAsPng(const std::string& name);

}  // namespace standins

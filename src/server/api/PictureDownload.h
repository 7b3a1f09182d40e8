#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "server/Floor.h"

namespace server {

/// Empty, with an error in the log, unless an http or https address gives a PNG or JPEG of a sensible size.
/// `kind` goes before the address in the log.
Task<Sprite> DownloadPicture(std::string address, const char* kind);

}  // namespace server

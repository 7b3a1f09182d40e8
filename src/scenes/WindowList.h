#pragma once

// Which windows each scene can open. A window's builder adds its template to `shelf` as one active child, which is
// named after the window's type and carries it.

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

void BuildLoaderWindows(Object& shelf);
void BuildGameWindows(Object& shelf);

}  // namespace scenes

#pragma once

// All of the theme, for a file that builds windows. Every builder takes the parent and the new object's name first.

#include "scenes/theme/Controls.h"
#include "scenes/theme/Effects.h"
#include "scenes/theme/Windows.h"

#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

/// Shown while an ad or the server is awaited.
void BuildWaitingOverlay(Object& shelf);
void BuildRestartWindow(Object& shelf);
void BuildProhibitWindow(Object& shelf);
void BuildReloginWindow(Object& shelf);
void BuildRatingWindow(Object& shelf);

}  // namespace scenes

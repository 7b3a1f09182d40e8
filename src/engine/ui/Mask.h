#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// Cuts the graphics on and below its object, and their hold on the pointer, to the upright box around its rectangle.
class Mask final : public Behaviour<Mask, Widget> {};

}  // namespace engine

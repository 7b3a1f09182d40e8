#pragma once

#include <string>

#include "engine/ui/RectTransform.h"

namespace engine::test {

/// An active root canvas over the screen.
Object& MakeCanvas(std::string name = "Canvas");
/// A child with a plain image, `position` away from its parent's centre.
Object& AddBox(Object& parent, std::string name, Vector2 position = {0, 0}, Vector2 size = {100, 100});

/// The middle of its rectangle, in screen pixels.
Vector2 CenterOf(const Object& object);

// Each of these feeds the mouse, and runs a frame for each thing that it does.
void PressAt(Vector2 point);
void MovePointerTo(Vector2 point);
void ReleaseAt(Vector2 point);
void Tap(Vector2 point);
void Tap(const Object& object);
void Drag(Vector2 from, Vector2 to, int steps = 10);

}  // namespace engine::test

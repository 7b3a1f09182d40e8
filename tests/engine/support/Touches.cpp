/*
 * Builds small canvas scenes and plays a pointer on them. Each press, move and release is fed to
 * Input and followed by one frame, so the engine has stepped before the next one comes; taps and
 * drags are made up of these.
 */
#include "tests/engine/support/Touches.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/support/Frames.h"

namespace engine::test {

Object& MakeCanvas(std::string name) {
    return Object::Create(std::move(name)).Add<Canvas>().object();
}

Object& AddBox(Object& parent, std::string name, Vector2 position, Vector2 size) {
    Object& box = parent.AddChild(std::move(name));
    box.Add<Image>().rectTransform().Place(anchor::kCenter, position, size);
    return box;
}

Vector2 CenterOf(const Object& object) {
    return object.Get<RectTransform>()->screenBounds().center();
}

void PressAt(Vector2 point) {
    Input::Press(point);
    RunFrames();
}

void MovePointerTo(Vector2 point) {
    Input::Move(point);
    RunFrames();
}

void ReleaseAt(Vector2 point) {
    Input::Release(point);
    RunFrames();
}

void Tap(Vector2 point) {
    PressAt(point);
    ReleaseAt(point);
}

void Tap(const Object& object) {
    Tap(CenterOf(object));
}

void Drag(Vector2 from, Vector2 to, int steps) {
    PressAt(from);
    // Ten steps from x = 0 to 100 stop at 10, 20 and so on to 100, so the whole drag takes 12
    // frames.
    for (int step = 1; step <= steps; ++step) MovePointerTo(Lerp(from, to, static_cast<float>(step) / steps));
    ReleaseAt(to);
}

}  // namespace engine::test

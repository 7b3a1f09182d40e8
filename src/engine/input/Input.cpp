#include "engine/input/Input.h"

#include <vector>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

struct InputState {
    Touch* Find(int fingerId) {
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    std::vector<Touch> touches;
    /// The pointer while nothing touches the screen.
    Touch hovering{.fingerId = Input::kMouse};
    float wheel = 0;
    bool middlePressed = false;
    std::vector<KeyPress> keys;
    std::string composition;
};

}  // namespace

const Touch& Input::pointer() {
    const auto& input = Lasting<InputState>();
    return input.touches.empty() ? input.hovering : input.touches.front();
}

std::span<const Touch> Input::touches() {
    return Lasting<InputState>().touches;
}

float Input::wheel() {
    return Lasting<InputState>().wheel;
}

bool Input::middlePressed() {
    return Lasting<InputState>().middlePressed;
}

std::span<const KeyPress> Input::keys() {
    return Lasting<InputState>().keys;
}

std::string_view Input::composition() {
    return Lasting<InputState>().composition;
}

void Input::Press(Vector2 position, int fingerId) {
    auto& input = Lasting<InputState>();
    Touch* touch = input.Find(fingerId);
    if (!touch) {
        if (!multiTouch && std::ranges::any_of(input.touches, &Touch::down)) return;
        touch = &input.touches.emplace_back(Touch{.fingerId = fingerId});
    }
    touch->position = position;
    touch->down = touch->pressed = true;
}

void Input::Move(Vector2 position, int fingerId) {
    auto& input = Lasting<InputState>();
    Touch* touch = input.Find(fingerId);
    // A release is judged where it happened, not where the mouse has gone since.
    if ((!touch || !touch->down) && fingerId == kMouse) touch = &input.hovering;
    if (!touch) return;
    touch->delta += position - touch->position;
    touch->position = position;
}

void Input::Release(Vector2 position, int fingerId) {
    auto& input = Lasting<InputState>();
    Touch* touch = input.Find(fingerId);
    if (!touch || !touch->down) return;
    Move(position, fingerId);
    touch->down = false;
    touch->released = true;
    input.hovering.position = position;
}

void Input::TurnWheel(float notches) {
    Lasting<InputState>().wheel += notches;
}

void Input::PressMiddle() {
    Lasting<InputState>().middlePressed = true;
}

void Input::PressKey(KeyPress key) {
    Lasting<InputState>().keys.push_back(std::move(key));
}

void Input::Compose(std::string text) {
    Lasting<InputState>().composition = std::move(text);
}

void Input::EndFrame() {
    auto& input = Lasting<InputState>();
    std::erase_if(input.touches, [](const Touch& touch) { return !touch.down; });
    for (Touch& touch : input.touches) touch = {.fingerId = touch.fingerId, .position = touch.position, .down = true};
    input.hovering.delta = {};
    input.wheel = 0;
    input.middlePressed = false;
    input.keys.clear();
}

}  // namespace engine

#include "engine/ui/Button.h"

#include "engine/core/Log.h"

namespace engine {

Task<> Button::NextClick() {
    std::optional<CompletionSource<>>& next = *nextClick_;
    if (!next || !next->pending()) next.emplace();
    return next->task();
}

void Button::Click() {
    if (!Usable()) return;
    // Who starts waiting during this click waits for the one after it.
    const auto awaited = std::exchange(*nextClick_, std::nullopt);
    // An error in one listener is reported, and neither the other listeners nor those awaiting the click miss it.
    onClick.RunEach([](const auto& action) { Errors::Guard(action); });
    if (awaited) awaited->TrySetResult();
}

}  // namespace engine

#include "engine/ui/Button.h"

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
    onClick();
    if (awaited) awaited->TrySetResult();
}

}  // namespace engine

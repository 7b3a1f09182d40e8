#pragma once

// The two kinds of window. Each is left active, so build it below an inactive parent or a template.
//
//     auto popup = theme::Popup(shelf, "UIGameOver", "game_over", {.close = ""});
//     auto& window = popup.Add<UIGameOver>();
//     window.currentScore = theme::BigNumber(popup.body, "currentScore");
//     theme::PrimaryButton(popup.footer, "btnReplay", "replay");

#include <string>

#include "engine/particles/UIParticle.h"
#include "scenes/theme/Buttons.h"

namespace kit {
class UIPopAnimate;
}

namespace scenes::theme {

/// The parts of a window that its builder fills or wires.
struct WindowParts {
    /// Covers the screen and stops the pointer.
    Object& root;
    /// What moves when the window comes and goes; decorations are pinned to it.
    Object& content;
    /// Columns: first what the window shows, then its buttons.
    Object& body;
    Object& footer;
    /// Plays only when told to, and hides `root` at the end of the exit.
    kit::UIPopAnimate& pop;
    Ref<Text> title;
    /// It does nothing until it is bound, or routed by its name.
    Ref<Button> close;
    /// A page's row at the right end of its header.
    Ref<Object> actions;

    template <class T>
    T& Add() const {
        return root.Add<T>();
    }
};

struct WindowLook {
    /// The name of the close or back button; empty for none.
    std::string close = "btnClose";
    /// Adds the notice that the money is not real.
    bool cash = false;
    /// A popup without a panel, whose content lies on a darker veil: for rewards.
    bool bare = false;
};

/// A panel in the middle of the dimmed screen, as high as its content. Its body is `kPopupBodyWidth` wide. Without a
/// title it has no ribbon.
WindowParts Popup(Node parent, std::string name, const Words& title, const WindowLook& look = {});
/// A header and a sheet that fill the screen. Its body is `kPageBodyWidth` wide and takes all spare height.
WindowParts Page(Node parent, std::string name, const Words& title, const WindowLook& look = {});
/// Confetti that bursts from `offset` off the panel's middle and falls over it, but behind all that is on it, so that
/// it never hides a word, a number or a picture that the window shows.
UIParticle& Celebration(const WindowParts& window, Vector2 offset = {});

inline constexpr float kPopupBodyWidth = 780;
inline constexpr float kPageBodyWidth = 984;

}  // namespace scenes::theme

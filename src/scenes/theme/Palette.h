#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Screen.h"

namespace scenes::theme {

using engine::Color;

// Lettering on cream panels and white cards.
inline constexpr Color kInk = Color::Rgb(0x4A1F66);
inline constexpr Color kInkSoft = Color::Rgb(0x82609A);
inline constexpr Color kInkFaint = Color::Rgb(0xA892BC);
inline constexpr Color kInkGlyph = Color::Rgb(0x8A45E8);
inline constexpr Color kInkLink = Color::Rgb(0x1F6FE0);
inline constexpr Color kInkMoney = Color::Rgb(0xE06A00);
inline constexpr Color kInkGood = Color::Rgb(0x1C9440);
inline constexpr Color kInkBad = Color::Rgb(0xD6234A);

// Lettering on the sky, on dimmed screens and in plum wells.
inline constexpr Color kLight = Color::Rgb(0xFFFFFF);
inline constexpr Color kLightSoft = Color::Rgb(0xDCC4F7);
inline constexpr Color kGold = Color::Rgb(0xFFD84A);
inline constexpr Color kOutline = Color::Rgb(0x2E0D4F);

/// What the camera clears to; the edges of the sky and of the floor fade into it.
inline constexpr Color kNight = Color::Rgb(0x1B0833);
/// The veil between a popup and the game.
inline constexpr Color kDim = Color::Rgb(0x12041F, 0.78f);
inline constexpr Color kCream = Color::Rgb(0xFFF6EA);
inline constexpr Color kDivider = Color::Rgb(0xEBD7CE);
inline constexpr Color kHighlight = Color::Rgb(0xFFEDB0);

// Type sizes, in pixels of the virtual screen.
inline constexpr float kTypeHuge = 132;
inline constexpr float kTypeTitle = 62;
inline constexpr float kTypeHeading = 50;
inline constexpr float kTypeButton = 50;
inline constexpr float kTypeBody = 40;
inline constexpr float kTypeCaption = 31;
inline constexpr float kTypeSmall = 26;
/// The least that words are read at: 12 pixels of a screen 540 wide. A text shrinks no further to fit; where it would
/// have to, its screen makes room, with a second line or another arrangement.
inline constexpr float kTypeLeast = engine::Screen::kWidth * 12.0f / 540;

/// The look of one kind of ball.
struct OrbLook {
    const char* picture;
    /// The jelly itself: also the colour of its trail, its aim line and its droplets.
    Color body;
    /// Around the number on its face.
    Color outline;
};

/// By level, repeating. Dark and light take turns, so that neighbours differ in more than hue.
/// tools/draw-families.py draws the orbs from this table: run it after a change.
inline constexpr std::array kOrbs{
    OrbLook{"orbs/strawberry", Color::Rgb(0xFF3B5C), Color::Rgb(0x8F0A2E)},
    OrbLook{"orbs/lemon", Color::Rgb(0xFFD92E), Color::Rgb(0x9A5600)},
    OrbLook{"orbs/blueberry", Color::Rgb(0x2B7BFF), Color::Rgb(0x0E2C94)},
    OrbLook{"orbs/lime", Color::Rgb(0x9BE832), Color::Rgb(0x2F7008)},
    OrbLook{"orbs/grape", Color::Rgb(0x9D4BFF), Color::Rgb(0x45129C)},
    OrbLook{"orbs/orange", Color::Rgb(0xFF9A24), Color::Rgb(0x9E3A00)},
    OrbLook{"orbs/lagoon", Color::Rgb(0x08AFA4), Color::Rgb(0x03545E)},
    OrbLook{"orbs/bubblegum", Color::Rgb(0xFF9DD4), Color::Rgb(0xA8236F)},
    OrbLook{"orbs/caramel", Color::Rgb(0xB2622E), Color::Rgb(0x55230C)},
    OrbLook{"orbs/ice", Color::Rgb(0x6BE2FF), Color::Rgb(0x0B62A0)},
    OrbLook{"orbs/plum", Color::Rgb(0xE229C4), Color::Rgb(0x700868)},
    OrbLook{"orbs/pearl", Color::Rgb(0xE6E0FA), Color::Rgb(0x5B4A9C)},
    OrbLook{"orbs/emerald", Color::Rgb(0x1BA83E), Color::Rgb(0x06512A)},
    OrbLook{"orbs/peach", Color::Rgb(0xFFBC9C), Color::Rgb(0xAB432A)},
    OrbLook{"orbs/slate", Color::Rgb(0x5D6B9E), Color::Rgb(0x1F254D)},
    OrbLook{"orbs/mint", Color::Rgb(0x8FF7C8), Color::Rgb(0x0E7558)},
};

/// The rain, bomb and coin balls, in the order of their levels.
inline constexpr std::array kSpecialOrbs{
    OrbLook{"balls/rain", Color::Rgb(0x9FE8FF), Color::Rgb(0x2A4FB0)},
    OrbLook{"balls/bomb", Color::Rgb(0xFF7A2E), Color::Rgb(0x1A1430)},
    OrbLook{"balls/coin", Color::Rgb(0xFFC928), Color::Rgb(0x9A5600)},
};

}  // namespace scenes::theme

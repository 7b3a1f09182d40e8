#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The virtual screen, in which all of the game's pixels are counted from the lower left corner.
/// It is fixed at launch; the window only scales it.
class Screen {
public:
    static constexpr int kWidth = 1080;
    static constexpr int kLeastHeight = 1920;

    static int width() { return width_; }
    static int height() { return height_; }
    static Vector2 size() { return {width_, height_}; }

    /// Makes it `kWidth` wide, and higher than `kLeastHeight` if the display is narrower than 9:16.
    static void FitTo(int displayWidth, int displayHeight) {
        SetSize(kWidth,
                std::max(kLeastHeight, static_cast<int>(std::lround(1.0 * kWidth * displayHeight / displayWidth))));
    }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
        safeArea = {{0, 0}, size()};
    }

    /// The part that no notch or system bar covers.
    static inline Rect safeArea{{0, 0}, {kWidth, kLeastHeight}};
    static inline float dpi = 420;

private:
    static inline int width_ = kWidth;
    static inline int height_ = kLeastHeight;
};

}  // namespace engine

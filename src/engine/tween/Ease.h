#pragma once

namespace engine {

/// How a tween spreads its way over its time: slow at the start (In), at the end (Out), or at both.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The share of the way covered at the share `t` of the time: exactly 0 and 1 at the ends, perhaps beyond in between.
float Eased(Ease ease, float t);

}  // namespace engine

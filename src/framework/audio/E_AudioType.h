/*
 * Gives callers constants for the plain strings that `AudioManager` takes as file names, so a
 * misspelt constant fails to compile, where a misspelt literal would not.
 */
#pragma once

#include "framework/Floor.h"

namespace framework {

/// The names of the game's sounds, for `AudioManager`.
struct E_AudioType {
    // The values carry no folder: `AudioManager` keeps those for effects and music apart, in
    // `PATH_SE` and `PATH_BGM`.
    static constexpr const char* BGM = "game";

    static constexpr const char* Click = "button";
    static constexpr const char* ColliderWall = "colliderWall";
    static constexpr const char* ColliderBall = "colliderBall";
    static constexpr const char* Drop = "drop";
    static constexpr const char* Eliminate_0 = "eliminate_0";
    static constexpr const char* Eliminate_1 = "eliminate_1";
    static constexpr const char* Prop_coinBall = "prop_coinBall";
    static constexpr const char* Prop_eliminate = "prop_eliminate";
    static constexpr const char* Prop_vibrate = "prop_vibrate";
    static constexpr const char* Prop_rainball = "prop_rainball";
    static constexpr const char* Prop_bombball = "prop_bombball";
    // These values have a prefix that the constants lack, so a file name can't be worked out from
    // the constant's name.
    static constexpr const char* Combo_1 = "Sfx_Combo_1";
    static constexpr const char* Combo_2 = "Sfx_Combo_2";
    static constexpr const char* Combo_3 = "Sfx_Combo_3";
    static constexpr const char* Combo_4 = "Sfx_Combo_4";
    static constexpr const char* Combo_5 = "Sfx_Combo_5";
    static constexpr const char* Combo_6 = "Sfx_Combo_6";
    static constexpr const char* Combo_7 = "Sfx_Combo_7";
    static constexpr const char* Combo_8 = "Sfx_Combo_8";
};

}  // namespace framework

/*
 * Checks that haptics reach an SDL virtual joystick attached after first use, through a rumble
 * callback that records the low-frequency strength.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "standins/device/RumbleHaptics.h"

namespace standins {
namespace {

TEST(RumbleHaptics, RumblesAControllerThatIsPluggedInLater) {
    RumbleHaptics haptics;
    // Played before attaching, so a device lookup done only once here would miss the joystick.
    haptics.Play(HapticTypes::Success);

    Uint16 felt = 0;
    const SDL_VirtualJoystickDesc controller{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                             .userdata = &felt,
                                             .Rumble = [](void* into, Uint16 low, Uint16 /*high*/) {
                                                 *static_cast<Uint16*>(into) = low;
                                                 // Captures nothing, as a C callback pointer
                                                 // requires; felt arrives through userdata.
                                                 return 0;
                                             }};
    ASSERT_GE(SDL_JoystickAttachVirtualEx(&controller), 0);

    haptics.Vibrate(20, Haptics::kMaxAmplitude);
    EXPECT_EQ(felt, SDL_MAX_UINT16);
    haptics.Release();
    EXPECT_EQ(felt, 0);
}

}  // namespace
}  // namespace standins

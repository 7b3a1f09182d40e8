/*
 * Plays vibrations as rumbles on the joysticks that SDL lists. Vibrate opens a joystick on first
 * use and leaves it open for later pulses, until Release closes it.
 */
#include "standins/device/RumbleHaptics.h"

#include <algorithm>
#include <array>

#include <SDL.h>

namespace standins {
namespace {

struct Pulse {
    int milliseconds;
    int amplitude;
};

/// In the order of `HapticTypes`.
constexpr std::array<Pulse, 7> kPulses{{
    {10, 30},
    {70, 120},
    {110, 170},
    {180, 255},
    {Haptics::kLightMilliseconds, Haptics::kLightAmplitude},
    {40, 120},
    {80, 255},
}};

/// A controller's heavy motor needs this long to spin up enough to be felt.
constexpr int kSpinUpMilliseconds = 40;

// Null for a joystick that is not open yet; looking it up does not open it.
SDL_Joystick* OpenedJoystick(int index) {
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
}

}  // namespace

RumbleHaptics::RumbleHaptics() {
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

RumbleHaptics::~RumbleHaptics() {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void RumbleHaptics::Vibrate(int milliseconds, int amplitude) {
    // Multiplied before dividing, as the integer quotient would be 0 for anything below the
    // maximum.
    const auto strength = static_cast<Uint16>(std::clamp(amplitude, 0, kMaxAmplitude) * SDL_MAX_UINT16 / kMaxAmplitude);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_Joystick* joystick = OpenedJoystick(index);
        // SDL counts the opens of a joystick and Release closes it once, so it is opened only if
        // it is not open already.
        if (!joystick) joystick = SDL_JoystickOpen(index);
        if (joystick) SDL_JoystickRumble(joystick, strength, strength, std::max(0, milliseconds) + kSpinUpMilliseconds);
    }
}

void RumbleHaptics::Play(HapticTypes type) {
    // A type beyond the table throws `std::out_of_range`.
    const Pulse pulse = kPulses.at(static_cast<std::size_t>(type));
    Vibrate(pulse.milliseconds, pulse.amplitude);
}

void RumbleHaptics::Release() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_Joystick* joystick = OpenedJoystick(index)) SDL_JoystickClose(joystick);
    }
}

}  // namespace standins

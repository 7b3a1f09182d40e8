/*
 * Fires haptics at once, after a delay or in a timed series, and stores whether the player wants
 * them. The direct calls, the delayed one and the series test the switches only at the moment of
 * firing, so switching off silences impacts that are already scheduled.
 */
#include "framework/audio/VibrationController.h"

#include "engine/culture/Culture.h"
#include "engine/culture/Strings.h"
#include "engine/store/Preferences.h"
#include "framework/audio/AudioManager.h"
#include "platform/Device.h"

namespace framework {
namespace {

constexpr const char* kVibrateKey = "_ctrl_vibrate";
constexpr const char* kImpactCall = "Impact";
constexpr int kLastCoarseIPhone = 8;
/// Keeps rounding from adding an impact to a duration that is a whole number of intervals.
constexpr float kSlackSeconds = 1e-4f;

}  // namespace

void VibrationController::Wake() {
    // Written only while the key is absent, so a later choice made through `SetVibrate` outlasts
    // the device's default.
    if (!Preferences::Has(kVibrateKey)) Preferences::SetInt(kVibrateKey, IsSupportLightVibrate());
    canVibrate = Preferences::GetInt(kVibrateKey, 1) == 1;
}

void VibrationController::OnDestroy() {
    SingletonComponent::OnDestroy();
    Haptics::Current().Release();
}

bool VibrationController::OnMessage(const Message& message) {
    return message.Deliver(kImpactCall, this, &VibrationController::Impact);
}

void VibrationController::SetVibrate(bool enable) {
    canVibrate = enable;
    Preferences::SetInt(kVibrateKey, enable);
}

bool VibrationController::IsSupportLightVibrate() {
    const std::string model = Device::Current().Model();
    if (model.find("iPad") != std::string::npos) return false;
    if (model.find("iPhone") == std::string::npos) return true;
    // "iPhone9,1" is cut to "iPhone9" and then "9", which passes; "iPhone8,4" gives 8 and fails. A
    // remainder that is no number counts as 0 and fails too.
    const std::string generation = Replace(Split(model, ',').front(), "iPhone", "");
    return Culture::Named("en").ParseInt(generation).value_or(0) > kLastCoarseIPhone;
}

bool VibrationController::Allowed() const {
    return canVibrate && AudioManager::Instance().canPlayerShake;
}

void VibrationController::Impact() {
    if (Allowed()) Haptics::Current().Vibrate(Haptics::kLightMilliseconds, Haptics::kLightAmplitude);
}

void VibrationController::Haptic(HapticTypes type) {
    if (Allowed()) Haptics::Current().Play(type);
}

void VibrationController::DelayImpact(float delay) {
    CallAfter(delay, kImpactCall);
}

void VibrationController::ImpactSustain(float interval, float duration, float delay) {
    // Without an interval the duration would never be used up.
    if (interval > 0) StartRoutine(Sustain(interval, duration, delay));
}

Task<> VibrationController::Sustain(float interval, float duration, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // An interval of 0.1 with a duration of 0.25 leaves 0.25, 0.15 and 0.05, so there are three
    // impacts, the last about 0.3 seconds after the delay.
    for (float left = duration; left > kSlackSeconds; left -= interval) {
        co_await Seconds(interval);
        Impact();
    }
}

}  // namespace framework

#pragma once

#include "foundation/singletons/SingletonComponent.h"
#include "framework/Floor.h"
#include "platform/Haptics.h"

namespace framework {

/// Short vibrations. Each needs both `canVibrate` and the player's switch in `AudioManager`.
class VibrationController : public SingletonComponent<VibrationController> {
public:
    /// On the first launch, whether the device can vibrate lightly enough.
    bool canVibrate = true;

    /// Does nothing: asking for the instance is all the set-up there is.
    void Init() {}
    void SetVibrate(bool enable);
    static bool IsSupportLightVibrate();

    void Impact();
    void Haptic(HapticTypes type);
    void DelayImpact(float delay);
    /// After `delay`, one impact at the end of each `interval` until `duration` is used up.
    void ImpactSustain(float interval, float duration, float delay);

private:
    void Wake() override;
    void OnDestroy() override;
    bool OnMessage(const Message& message) override;

    bool Allowed() const;
    Task<> Sustain(float interval, float duration, float delay);
};

}  // namespace framework

#pragma once

#include "ads/Floor.h"
#include "engine/ui/Button.h"
#include "framework/widgets/ParticleItem.h"

namespace ads {

/// The coin ball's offer: "btnAd" asks for a rewarded ad, and "btnNo" declines.
class UIPopBoxAd : public Behaviour<UIPopBoxAd> {
public:
    /// The way out, which shows only after a moment.
    Ref<Object> goClose;
    Ref<UIParticleItem> psCircle;

    void Open();
    void Close();
    void OnBtnClick(Ref<Button> btn);
    /// The window stays open unless the ad ends well.
    Task<> WatchAd();

private:
    static constexpr float kCloseDelaySeconds = 2;

    void Wake() override;
    bool OnMessage(const Message& message) override;
};

}  // namespace ads

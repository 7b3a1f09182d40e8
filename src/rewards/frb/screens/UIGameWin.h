#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace kit {
class UIRollNumber;
class UISwitchChild;
}  // namespace kit

namespace rewards {

/// The level-complete window: it shows a grant of the second balance, which it does not credit, and offers an ad.
class UIGameWin : public Behaviour<UIGameWin> {
public:
    Ref<UIRollNumber> fRBText;
    /// Its second child holds the buttons of the offer.
    Ref<UISwitchChild> btnNode;
    // For `FlyItemTween`, which flies nothing.
    float flySpeed = 1500;
    int extraCount = 3;

    /// `func`, if any, runs when the window has closed.
    void Open(std::function<void()> func);
    void Close(bool isAd);

    void OnBtnClick(Ref<Object> button);
    /// Closes once the ad's claim is granted; a failure leaves the window open, with a toast.
    void ClickBtnADGain();
    void ClickBtnGain() { Close(false); }

    void ADRBSucc() { Close(true); }
    void AdRBComplete() { Close(true); }
    void AdRBFail() { Close(true); }
    void RefreshRBText() {}
    void FlyItemTween() {}

private:
    void Wake() override;
    bool OnMessage(const Message& message) override;

    void OfferGrant();

    std::function<void()> m_func;
};

}  // namespace rewards

#pragma once

#include "server/windows/AccountPopup.h"

namespace server {

/// Asks for a rating of one to five stars.
class UIPopScore : public Behaviour<UIPopScore, AccountPopup> {
public:
    /// Its children are the stars, and each star's first child is its lit picture. The fifth is a filled `Image`.
    Ref<Object> starGroup;

    /// Lights `index` stars, leads to the store page or thanks the player, and closes.
    void RateUs(int index);

private:
    bool OnMessage(const Message& message) override { return message.Deliver("RateUs", this, &UIPopScore::RateUs); }
};

/// One star of `UIPopScore`. The scene binds its button to `OnButtonClick`.
class StarRate : public Behaviour<StarRate> {
public:
    /// From 1.
    int index = 0;

    void OnButtonClick() { object().SendUp("RateUs", index); }
};

}  // namespace server

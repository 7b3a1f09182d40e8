#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace engine {
class Text;
}

namespace rewards {

/// One amount of `UIFWithdrawCashRoot`. Its object carries a toggle.
class UIFRBWithdrawCashItem : public Behaviour<UIFRBWithdrawCashItem> {
public:
    Ref<Text> txtValue;
    Ref<Text> txtLeftTip;
    Ref<Object> goRemainTimesRoot;

    /// From "#RRGGBB" in either case; any other text gives a grey.
    static Color htmlToColor(std::string_view hex);
    /// A grey item cannot be chosen.
    void GrayState(bool isGray);
    void OnToggleClick(bool /*isOn*/) {}
};

}  // namespace rewards

#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "rewards/Floor.h"

namespace rewards {

/// The page after a withdrawal, with the link to the players' group.
class UIWithdrawSuccess : public Behaviour<UIWithdrawSuccess> {
public:
    /// Hidden while the server has named no group.
    Ref<Text> httpsTxt;
    std::string url;

    void Init();
    /// Opens the link in the browser.
    void OnButtonClick();
    void Close();
};

}  // namespace rewards

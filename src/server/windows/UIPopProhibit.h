#pragma once

#include "engine/core/Application.h"
#include "server/windows/AccountPopup.h"

namespace server {

/// Tells the player that the server has forbidden the game's use. The scene binds its button to `Close`.
class UIPopProhibit : public Behaviour<UIPopProhibit, AccountPopup> {
public:
    /// Quits without waiting for the exit.
    void Close() override {
        AccountPopup::Close();
        Application::Quit();
    }
};

}  // namespace server

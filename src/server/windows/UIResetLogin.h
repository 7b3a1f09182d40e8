#pragma once

#include "server/windows/AccountPopup.h"

namespace server {

/// Tells the player that the game is logging in again.
class UIResetLogin : public Behaviour<UIResetLogin, AccountPopup> {};

}  // namespace server

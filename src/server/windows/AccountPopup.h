#pragma once

#include "engine/core/Object.h"
#include "server/Floor.h"

namespace server {

/// A window that enters and leaves by the `UIPopAnimate` on its own object.
class AccountPopup : public Behaviour<AccountPopup> {
public:
    /// Brings it to the front and plays its enter. The opener calls it.
    void Init();
    /// Plays its exit.
    virtual void Close();
};

}  // namespace server

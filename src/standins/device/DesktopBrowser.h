#pragma once

#include "platform/Browser.h"
#include "standins/Floor.h"

namespace standins {

/// Opens addresses in the desktop's browser, without a shell in between.
class DesktopBrowser : public Browser {
private:
    void Show(const std::string& address) override;
};

}  // namespace standins

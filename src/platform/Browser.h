#pragma once

#include <string>

#include "platform/Port.h"

namespace platform {

/// The system's web browser.
class Browser : public Port<Browser> {
public:
    /// Opens an http, https or market address. Any other could start a program or show a file at the bidding of
    /// whoever sent it, so it is logged and refused.
    static void Open(const std::string& address);
    static bool MayOpen(const std::string& address);

private:
    virtual void Show(const std::string& /*address*/) {}
};

}  // namespace platform

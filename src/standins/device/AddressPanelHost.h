#pragma once

#include "platform/WebView.h"
#include "standins/Floor.h"

namespace standins {

/// Draws no page: a web view is a panel that shows its address, and opens it in the system's browser.
class AddressPanelHost : public WebViewHost {
public:
    /// The template fills the screen. Its child "frame" hangs from the top, and holds the text "txtAddress" and the
    /// buttons "btnOpen" and "btnBack".
    explicit AddressPanelHost(Ref<Object> panel) : panel_(std::move(panel)) {}

    Ref<Object> Present(WebView& view) override;

private:
    Ref<Object> panel_;
};

}  // namespace standins

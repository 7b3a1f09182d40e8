#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "platform/Port.h"

namespace platform {

/// A web page inside the game. It goes with its object.
class WebView : public Behaviour<WebView> {
public:
    /// In screen pixels, from the screen's upper left corner.
    Vector2 frameSize;
    /// Asked when the page wants to close. Without it the page may.
    std::function<bool()> shouldClose;

    void Load(std::string address) { address_ = std::move(address); }
    const std::string& address() const { return address_; }
    /// At once, without a transition.
    void Show();
    /// What the back key does.
    void RequestClose();

private:
    std::string address_;
    Ref<Object> page_;
};

/// Draws the pages of web views.
class WebViewHost : public Port<WebViewHost> {
public:
    /// Returns what shows the page, made below the view's object.
    virtual Ref<Object> Present(WebView& /*view*/) { return {}; }
};

}  // namespace platform

#pragma once

#include <string>

#include "ads/Floor.h"
#include "platform/WebView.h"

namespace ads {

/// A window that shows a web page, and leaves the bottom tenth of the screen for its own controls.
class WebViewWindow : public Behaviour<WebViewWindow> {
public:
    /// The parent of the web views' objects.
    Ref<Object> NodeParent;
    /// The newest view, until it is closed.
    Ref<WebView> webView;

    /// Brings the window to the front first.
    void Open(const std::string& Url);
    /// In a new view, above any earlier ones. An empty address does nothing.
    void ShowWebView(const std::string& Url);
    /// Removes the newest view, and hides the window.
    void CloseWebView();
    /// Leaves the views in place.
    void Close() { object().SetActive(false); }

private:
    Ref<Object> holder_;
};

/// Shows a web page over the whole screen.
class WebViewController : public Behaviour<WebViewController> {
public:
    static inline Ref<WebViewController> Instance;

    Ref<WebView> webView;

    /// In a new view. An empty address does nothing.
    void ShowWebView(const std::string& Url);

private:
    void Wake() override { Instance = self(); }
};

}  // namespace ads

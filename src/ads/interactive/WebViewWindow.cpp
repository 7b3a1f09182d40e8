/*
 * Puts a web page into a new view on its own object, either inside a window or over the whole
 * screen, and hides the window when its view closes.
 */
#include "ads/interactive/WebViewWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace ads {
namespace {

constexpr const char* kHolderName = "WebView";
constexpr float kWindowHeightShare = 0.9f;

WebView& ShowPage(Object& holder, const std::string& address, float heightShare) {
    Log::Info("Url={}", address);
    auto& view = holder.Add<WebView>();
    // On a screen of 1000 by 2000, a share of 0.9 gives 1000 by 1800.
    view.frameSize = Screen::size() * Vector2(1, heightShare);
    view.Load(address);
    view.Show();
    return view;
}

}  // namespace

void WebViewWindow::Open(const std::string& Url) {
    object().MakeLastSibling();
    ShowWebView(Url);
}

void WebViewWindow::ShowWebView(const std::string& Url) {
    if (Url.empty()) return;
    holder_ = NodeParent->AddChild(kHolderName);
    holder_->Add<RectTransform>().Stretch();
    webView = ShowPage(*holder_, Url, kWindowHeightShare);
    // Covers a close that starts in the view itself; `CloseWebView` is the way in for the window's
    // controls.
    webView->shouldClose = [window = self()] {
        window->webView = nullptr;
        window->Close();
        return true;
    };
}

void WebViewWindow::CloseWebView() {
    if (holder_) {
        webView = nullptr;
        holder_->Destroy();
    }
    // Outside the check, so the window hides even if no page was ever opened in it.
    Close();
}

void WebViewController::ShowWebView(const std::string& Url) {
    if (!Url.empty()) webView = ShowPage(Object::Create(kHolderName), Url, 1);
}

}  // namespace ads

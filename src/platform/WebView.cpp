/*
 * Presents a page once through the installed host, and closes page and view together unless
 * `shouldClose` objects.
 */
#include "platform/WebView.h"

namespace platform {

void WebView::Show() {
    if (!page_) page_ = WebViewHost::Current().Present(*this);
}

void WebView::RequestClose() {
    if (shouldClose && !shouldClose()) return;
    if (page_) page_->Destroy();
    Destroy();
}

}  // namespace platform

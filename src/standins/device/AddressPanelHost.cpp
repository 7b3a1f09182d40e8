/*
 * Clones the template panel under the web view's object, sizes its frame to the view and wires up
 * its buttons.
 */
#include "standins/device/AddressPanelHost.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Browser.h"

namespace standins {

Ref<Object> AddressPanelHost::Present(WebView& view) {
    Object& panel = panel_->Clone(view.object());
    panel.FindChild("frame")->Get<RectTransform>()->SetSize(view.frameSize);
    panel.FindBelow("txtAddress")->Get<Text>()->SetText(view.address());

    Button& open = *panel.FindBelow("btnOpen")->Get<Button>();
    // An address that the browser may not open leaves only the way back.
    open.object().SetActive(Browser::MayOpen(view.address()));
    open.onClick.Listen([address = view.address()] { Browser::Open(address); });
    panel.FindBelow("btnBack")->Get<Button>()->onClick.Listen(view.self(), &WebView::RequestClose);
    return panel;
}

}  // namespace standins

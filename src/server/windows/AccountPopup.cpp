/*
 * Hands a popup's enter and exit to the `UIPopAnimate` on its object, which both calls need.
 */
#include "server/windows/AccountPopup.h"

#include "kit/popups/UIPopAnimate.h"

namespace server {

void AccountPopup::Init() {
    object().MakeLastSibling();
    object().Get<UIPopAnimate>()->PopStart();
}

void AccountPopup::Close() {
    object().Get<UIPopAnimate>()->PopEnd();
}

}  // namespace server

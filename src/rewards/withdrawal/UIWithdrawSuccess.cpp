/*
 * Shows the success page with the group link from the player's strategy data, and opens that link
 * on a press.
 */
#include "rewards/withdrawal/UIWithdrawSuccess.h"

#include "kit/popups/UIPopAnimate.h"
#include "platform/Browser.h"
#include "server/account/DNDataManager.h"

namespace rewards {

void UIWithdrawSuccess::Init() {
    object().MakeLastSibling();
    object().Get<UIPopAnimate>()->PopStart();
    // Read again at each opening; the press later uses this copy.
    url = DNDataManager::Instance().strategy().groupLink;
    httpsTxt->SetText(url);
    httpsTxt->object().SetActive(!url.empty());
}

void UIWithdrawSuccess::OnButtonClick() {
    Browser::Open(url);
}

void UIWithdrawSuccess::Close() {
    object().Get<UIPopAnimate>()->PopEnd();
}

}  // namespace rewards

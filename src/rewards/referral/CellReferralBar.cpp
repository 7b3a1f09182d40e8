/*
 * Fills one product cell with texts and opens the product's download address on a press, directly
 * or after an ad. The icon travels apart from the texts: Init leaves it alone, and RefreshIcon
 * fetches it from the game manager's proList when OnRefreshProductIcon is dispatched. A cell hears
 * that event only between OnEnable and OnDisable.
 */
#include "rewards/referral/CellReferralBar.h"

#include "ads/facade/AdEarnings.h"
#include "ads/facade/GameAd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "platform/Browser.h"
#include "server/DNEvents.h"
#include "server/api/PictureDownload.h"
#include "server/manager/DNGameManager.h"

namespace rewards {

void CellReferralBar::OnEnable() {
    GlobalEvent::AddListener(DNEvents::OnRefreshProductIcon, this, &CellReferralBar::RefreshIcon);
}

void CellReferralBar::OnDisable() {
    GlobalEvent::RemoveListener(DNEvents::OnRefreshProductIcon, this, &CellReferralBar::RefreshIcon);
}

bool CellReferralBar::OnMessage(const Message& message) {
    return message.Deliver("ScrollCellContent", this, &CellReferralBar::ScrollCellContent);
}

void CellReferralBar::Init(ProductReferralData product) {
    name->SetText(product.title);
    description->SetText(product.desc);
    // Moved last, because the two texts above still read from the product; onFilled then fires
    // with everything in place.
    productReferralData = std::move(product);
    onFilled();
}

void CellReferralBar::RefreshIcon() {
    if (!productReferralData) return;
    const auto& icons = DNGameManager::I->proList;
    // The title is the key under which the popup had the icon stored.
    if (const auto found = icons.find(productReferralData->title); found != icons.end()) icon->SetSprite(found->second);
}

void CellReferralBar::OnButtonClick() {
    if (productReferralData) Browser::Open(productReferralData->downloadUrl);
}

Task<> CellReferralBar::WatchAd() {
    if (co_await GameAd::ShowAd(AdEarnings::kOffers)) OnButtonClick();
}

Task<> CellReferralBar::LoadLoadCountryIcon(std::string url, std::string /*countryCode*/,
                                            std::function<void(bool, Sprite)> callback) {
    const Sprite picture = co_await DownloadPicture(std::move(url), "Switchicon");
    // The callback runs on failure too, but the icon keeps its old picture then.
    if (callback) callback(static_cast<bool>(picture), picture);
    if (picture) icon->SetSprite(picture);
}

}  // namespace rewards

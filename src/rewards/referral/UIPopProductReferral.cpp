/*
 * Fills the referral popup from the start-up's list or, without one, from the server, and gives
 * the first product to bigBar and the rest to cloned cells. Icons load on their own, and each
 * finished download dispatches an event that makes the cells look again.
 */
#include "rewards/referral/UIPopProductReferral.h"

#include "engine/core/Log.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/tools/TranformExtend.h"
#include "kit/popups/UIPopAnimate.h"
#include "server/DNEvents.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

void RefreshIcons() {
    GlobalEvent::Dispatcher(DNEvents::OnRefreshProductIcon);
}

}  // namespace

Task<> UIPopProductReferral::Init() {
    object().MakeLastSibling();
    object().Get<UIPopAnimate>()->PopStart();
    if (const auto& list = DNGameManager::I->productDataList) {
        TakeStartUpList(*list);
    } else {
        co_await GetProductReferral();
    }
    // Runs after a failed request too, and then rebuilds the cells from the products already held.
    RefreshData();
    // Must follow RefreshData, since icons that were loaded earlier raise no new event for the
    // fresh cells.
    RefreshIcons();
}

void UIPopProductReferral::TakeStartUpList(const ProductReferralListData& list) {
    if (!datas) datas = list;
    ShareOutProducts();
    // With 3 icons held for 5 products, all 5 downloads are started, not just the missing 2.
    if (DNGameManager::I->proList.size() < datas->products.size()) LoadIcons();
}

Task<> UIPopProductReferral::GetProductReferral() {
    const auto answer = co_await HttpHandleManager::I().ProductReferral();
    if (!DNGameManager::I->HandlePublicResponse(answer, true)) co_return;
    datas = answer->data;
    if (!datas || datas->products.empty()) co_return;
    LoadIcons();
    ShareOutProducts();
}

void UIPopProductReferral::ShareOutProducts() {
    // Works on a copy, so datas stays whole and can be shared out again at the next opening.
    products = datas->products;
    if (!products.empty()) {
        bigBar->Init(products.front());
        products.erase(products.begin());
    }
    Log::Info("Referral products: {}, in cells: {}", datas->products.size(), products.size());
}

void UIPopProductReferral::LoadIcons() {
    for (const ProductReferralData& product : datas->products) StartLoadProductIcon(product.iconUrl, product.title);
}

void UIPopProductReferral::StartLoadProductIcon(std::string iconURL, std::string key) {
    // The callback captures nothing, so a late download does not depend on this popup.
    DNGameManager::I->StartLoadProductIcon(std::move(iconURL), std::move(key), [](bool, Sprite) { RefreshIcons(); });
}

void UIPopProductReferral::RefreshData() {
    TranformExtend::DestroyChildren(content);
    for (const ProductReferralData& product : products) {
        Object& cell = preGo->Clone(content);
        cell.SetActive(true);
        cell.Get<CellReferralBar>()->Init(product);
    }
}

void UIPopProductReferral::Close() {
    object().Get<UIPopAnimate>()->PopEnd();
}

}  // namespace rewards

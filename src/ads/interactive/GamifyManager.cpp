/*
 * Fills the player's advertising id into the page pattern of the saved strategy, then opens the
 * result in the browser or in a `WebViewWindow`.
 */
#include "ads/interactive/GamifyManager.h"

#include <optional>

#include "ads/interactive/WebViewWindow.h"
#include "engine/core/Log.h"
#include "engine/culture/Strings.h"
#include "framework/windows/UIManager.h"
#include "platform/Browser.h"
#include "server/account/DNDataManager.h"
#include "server/manager/DNGameManager.h"

namespace ads {
namespace {

// An empty pattern gives no value, on which both callers do nothing.
std::optional<std::string> PageAddress() {
    const std::string& pattern = DNDataManager::Instance().strategy().interactiveAdUrl;
    if (pattern.empty()) return std::nullopt;
    // The pattern `page?id=__GAID__` with the id `abc` becomes `page?id=abc`.
    std::string address = Replace(pattern, "__GAID__", DNGameManager::GetAdvertisingId());
    Log::Info("{}", address);
    return address;
}

}  // namespace

void GamifyManager::Init() {
    if (const auto address = PageAddress()) Browser::Open(*address);
}

void GamifyManager::OnButtonClick() {
    if (const auto address = PageAddress()) UIManager::Instance->OpenWindow<WebViewWindow>(true)->Open(*address);
}

}  // namespace ads

/*
 * Replaces the built-in Bigo app id with the saved one, unless that is empty.
 */
#include "ads/placeholders/BigoAdManager.h"

#include "engine/core/Log.h"
#include "server/account/DNDataManager.h"

namespace ads {

void BigoAdManager::Init() {
    const std::string& id = DNDataManager::Instance().adConf().bigoAppId;
    if (id.empty()) return;
    app_id = id;
    Log::Info("Bigo id {}", app_id);
}

}  // namespace ads

#include "server/config/DNAdConfigManager.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace server {

const DNAdConfig& DNAdConfigManager::DNAdConfig() {
    if (!m_DNAdConfig) m_DNAdConfig = Resources::Load<server::DNAdConfig>(server::DNAdConfig::kPath);
    if (m_DNAdConfig) return *m_DNAdConfig;
    Log::Error("DNAdConfig:m_DNAdConfig == null");
    return Lasting<const server::DNAdConfig>();
}

void DNAdConfigManager::SetTest(bool test) {
    DNAdConfig();
    if (m_DNAdConfig) m_DNAdConfig->Test = test;
}

}  // namespace server

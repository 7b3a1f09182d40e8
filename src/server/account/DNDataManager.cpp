#include "server/account/DNDataManager.h"

#include <fmt/core.h>

#include "engine/core/Lasting.h"
#include "engine/core/Random.h"
#include "foundation/saves/SaveManager.h"
#include "platform/Device.h"
#include "server/device/DateTimeExtend.h"

namespace server {
namespace {

constexpr const char* kSaveKey = "DN";
constexpr std::string_view kCidAlphabet = "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890";
constexpr int kCidRandomLetters = 4;

}  // namespace

void DNDataManager::Load() {
    SaveManager::Instance().LoadOrSetAside(kSaveKey, mData);
}

void DNDataManager::Save() {
    SaveManager::Instance().Save(kSaveKey, mData);
}

void DNDataManager::CheckSave() {
    if (std::exchange(mIsDirty, false)) Save();
}

const ADStrategyData& DNDataManager::strategy() const {
    const auto& saved = mData.aDStrategyResponseData;
    return saved && saved->data ? *saved->data : Lasting<const ADStrategyData>();
}

const AdConf& DNDataManager::adConf() const {
    const auto& saved = strategy().adConf;
    return saved ? *saved : Lasting<const AdConf>();
}

const std::string& DNDataManager::cid() {
    if (mData.cid.empty()) Edit().cid = GetCid();
    return mData.cid;
}

std::string DNDataManager::GetCid(std::string_view /*userName*/) {
    std::string id =
        fmt::format("homeId_{}_{}_", DateTimeExtend::TicksOf(DateTimeExtend::Now()), Device::Current().HostName());
    for (int i = 0; i < kCidRandomLetters; ++i)
        id += kCidAlphabet[Random::Range(0, static_cast<int>(kCidAlphabet.size()))];
    return id;
}

}  // namespace server

/*
 * Begins the design between the account's `InitBegin` and its `InitEnd`, after the config, and on
 * a save puts the design before the account.
 */
#include "rewards/frb/account/RemoteDataManager.h"

#include "engine/core/Lasting.h"
#include "rewards/frb/account/FRBDataDesign.h"

namespace rewards {

RemoteDataManager& RemoteDataManager::I() {
    return Lasting<RemoteDataManager>();
}

void RemoteDataManager::Init() {
    FRBDataConfig::I().InitBegin();
    FRBAccountManager::I().InitBegin({});
    FRBDataDesign::I().InitBegin({});
    FRBAccountManager::I().InitEnd();
}

void RemoteDataManager::CheckSave() {
    FRBDataDesign::I().CheckSave();
    FRBAccountManager::I().CheckSave();
}

}  // namespace rewards

#pragma once

#include "rewards/frb/account/FRBAccountManager.h"

namespace rewards {

struct FRBDataSave {
    FRBAccountDataSave accountDataSave;
    JSON_RECORD(FRBDataSave, (), accountDataSave)
};

struct DotDataSave {
    int adTimes = 0;
    int savingPotEarning = 0;
    JSON_RECORD(DotDataSave, (), adTimes, savingPotEarning)
};

/// A player's saves in one record, each section as a JSON text of its own.
struct RemoteData {
    std::string accountData;
    std::string fRBData;
    std::string savingPot;
    std::string rBData;
    std::string gameData;
    std::string taskData;
    std::string levelData;
    std::string dotData;
    std::string timeData;
    JSON_RECORD(RemoteData, (), accountData, fRBData, savingPot, rBData, gameData, taskData, levelData, dotData,
                timeData)
};

}  // namespace rewards

/*
 * Holds the player's progress in one in-memory record and writes it to the stored preferences in
 * batches. The setters change the record and raise a dirty flag, which a later CheckSave turns
 * into a single write. Load replaces the record with a readable stored one, so changes made before
 * it are lost.
 */
#include "game/flow/GameSave.h"

#include <algorithm>
#include <array>

#include "foundation/events/GlobalEvent.h"
#include "foundation/saves/SaveManager.h"
#include "game/flow/GlobalEvents.h"
#include "game/props/PropCtr.h"

namespace game {
namespace {

constexpr const char* kKeyPrefix = "game";

std::string KeyOf(E_PropType type) {
    // The order follows E_PropType, whose value is the index. The names are part of the stored
    // keys, so renaming one leaves its old count unread.
    constexpr std::array kNames{"Other", "Eliminate", "RainBall", "BombBall"};
    return std::string("prop_") + kNames.at(static_cast<std::size_t>(type));
}

/// Summed wide, so that no offset can overflow.
int Bounded(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, GameSave::kMostCount));
}

bool PropsAreInfinite() {
    return PropCtr::I && PropCtr::I->IsInfiniteProp;
}

}  // namespace

void GameSave::Save() {
    SaveManager::Instance().Save(kKeyPrefix, Data());
}

void GameSave::Load() {
    SaveData& data = Data();
    SaveManager::Instance().LoadOrSetAside(kKeyPrefix, data);
    for (auto& [key, count] : data.propData) count = Bounded(count);
    data.levelUpFruitCount = Bounded(data.levelUpFruitCount);
    data.highScore = Bounded(data.highScore);
}

void GameSave::Init() {
    SaveManager::Instance().DeleteAll();
}

std::int64_t GameSave::GetTimeStamp() {
    return SaveManager::GetTimeStamp();
}

void GameSave::SetLevelUpFruitCount(int count) {
    _save.levelUpFruitCount = Bounded(count);
    _isDirty = true;
}

void GameSave::SetHighScore(int score) {
    _save.highScore = score;
    _isDirty = true;
}

void GameSave::PropDirty(E_PropType type, int offsetNum, bool Refresh) {
    if (type == E_PropType::Other || (offsetNum < 0 && PropsAreInfinite())) return;
    int& count = _save.propData[KeyOf(type)];
    // 999,999,999 plus 3 stops at 1,000,000,000, and 2 minus 5 stops at 0.
    count = Bounded(std::int64_t{count} + offsetNum);
    _isDirty = true;
    if (Refresh) GlobalEvent::Dispatcher(GlobalEvents::PropData_Dirty);
}

int GameSave::GetPropNumByType(E_PropType type) {
    if (const auto found = _save.propData.find(KeyOf(type)); found != _save.propData.end()) return found->second;
    // An offset of 0 makes the entry and marks it for saving without telling the buttons; for
    // Other it does nothing.
    PropDirty(type, 0, false);
    return 0;
}

bool GameSave::IsCanUseProp(E_PropType type) {
    return PropsAreInfinite() || GetPropNumByType(type) > 0;
}

void GameSave::CheckSave() {
    // Lowers the flag as it reads it, so that frames without a change write nothing.
    if (std::exchange(_isDirty, false)) Save();
}

}  // namespace game

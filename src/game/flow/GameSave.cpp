#include "game/flow/GameSave.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/Preferences.h"
#include "foundation/events/GlobalEvent.h"
#include "game/flow/GlobalEvents.h"
#include "game/props/PropCtr.h"

namespace game {
namespace {

std::string KeyOf(E_PropType type) {
    constexpr std::array kNames{"Other", "Eliminate", "RainBall", "BombBall"};
    return std::string("prop_") + kNames.at(static_cast<std::size_t>(type));
}

bool PropsAreInfinite() {
    return PropCtr::I && PropCtr::I->IsInfiniteProp;
}

}  // namespace

void GameSave::Save() {
    Preferences::SetText(kKey, ToJson(Data()));
}

void GameSave::Load() {
    const std::string text = Preferences::GetText(kKey);
    try {
        if (auto stored = FromJson<SaveData>(text)) Data() = std::move(*stored);
    } catch (const JsonError& error) {
        Log::Warning("The saved game cannot be read: {}", error.what());
        Preferences::SetText(kUnreadableKey, text);
    }
}

void GameSave::Init() {
    Preferences::DeleteAll();
}

std::int64_t GameSave::GetTimeStamp() {
    return Clock::LocalMilliseconds();
}

void GameSave::SetLevelUpFruitCount(int count) {
    _save.levelUpFruitCount = count;
    _isDirty = true;
}

void GameSave::SetHighScore(int score) {
    _save.highScore = score;
    _isDirty = true;
}

void GameSave::PropDirty(E_PropType type, int offsetNum, bool Refresh) {
    if (type == E_PropType::Other || (offsetNum < 0 && PropsAreInfinite())) return;
    _save.propData[KeyOf(type)] += offsetNum;
    _isDirty = true;
    if (Refresh) GlobalEvent::Dispatcher(GlobalEvents::PropData_Dirty);
}

int GameSave::GetPropNumByType(E_PropType type) {
    if (const auto found = _save.propData.find(KeyOf(type)); found != _save.propData.end()) return found->second;
    PropDirty(type, 0, false);
    return 0;
}

bool GameSave::IsCanUseProp(E_PropType type) {
    return PropsAreInfinite() || GetPropNumByType(type) > 0;
}

void GameSave::CheckSave() {
    if (std::exchange(_isDirty, false)) Save();
}

}  // namespace game

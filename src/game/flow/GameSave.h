#pragma once

#include <cstdint>
#include <string>

#include "foundation/saves/SerializableDictionary.h"
#include "foundation/singletons/Singleton.h"
#include "game/Floor.h"
#include "game/props/E_PropType.h"

namespace game {

/// The progress that outlasts a launch: props, merges and the high score. Changes are written by `CheckSave`.
class GameSave : public Singleton<GameSave> {
public:
    struct SaveData {
        using WithDrawList = SerializableDictionary<std::string, int>;

        /// Counts by "prop_" and the kind's name, for the kinds that the game has asked about.
        WithDrawList propData;
        /// Over all games.
        int levelUpFruitCount = 0;
        int highScore = 0;
        JSON_RECORD(SaveData, (), propData, levelUpFruitCount, highScore)
    };

    /// Far beyond what play reaches, and far enough below the integer limit that a merge or a grant added to a count
    /// cannot overflow it. Every count lies between 0 and this.
    static constexpr int kMostCount = 1'000'000'000;

    static SaveData& Data() { return Instance()._save; }
    static void Save();
    /// Without a readable stored record, the one in memory stays; an unreadable text is kept under a side key. The
    /// counts read are bounded, as a save may have been damaged or changed by hand.
    static void Load();
    /// Deletes every preference, not only the game's.
    static void Init();

    /// Milliseconds since 1970 on the device's local clock.
    static std::int64_t GetTimeStamp();
    static std::int64_t GetTimeStampOffsetNow(std::int64_t timeStamp) { return GetTimeStamp() - timeStamp; }

    int LevelUpFruitCount() const { return _save.levelUpFruitCount; }
    void SetLevelUpFruitCount(int count);
    int HighScore() const { return _save.highScore; }
    void SetHighScore(int score);

    /// Adds `offsetNum` to a count, within the bounds, and with `Refresh` tells the prop buttons. Infinite props are
    /// never used up.
    void PropDirty(E_PropType type, int offsetNum, bool Refresh);
    /// The first reading of a kind makes its entry.
    int GetPropNumByType(E_PropType type);
    bool IsCanUseProp(E_PropType type);

    void CheckSave();

private:
    SaveData _save;
    bool _isDirty = false;
};

}  // namespace game

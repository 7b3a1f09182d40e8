/*
 * Checks how records are turned into JSON, stored in the preferences and read back, including
 * records that are damaged or of the wrong kind. The tests give coins the value 9 where its
 * default is 5, so a kept value, a default and a loaded one can be told apart. Unreadable records
 * are either thrown as errors or moved to a second key, depending on the call used.
 */
#include <gmock/gmock.h>

#include "foundation/saves/SaveManager.h"
#include "foundation/saves/SerializableDictionary.h"

namespace foundation {
namespace {

struct Shop {
    struct Stock {
        int coins = 5;
        SerializableDictionary<std::string, int> props;
        JSON_RECORD(Stock, (), coins, props)
    };
};

// The key is the name passed to Save, here "game", followed directly by the type's name, with a
// plus sign between the outer and the nested type.
constexpr const char* kKey = "gameShop+Stock";

/// Loads a saved record that cannot be read into `stock`, which keeps its values, and saves it again, expecting one
/// line that says where the record was set aside.
void LoadSettingAside(Shop::Stock& stock) {
    testing::internal::CaptureStderr();
    SaveManager::Instance().LoadOrSetAside("game", stock);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, testing::HasSubstr("gameShop+Stock.unreadable"));
    EXPECT_EQ(std::ranges::count(told, '\n'), 1);
    // The caller must pass a record with 9 coins; a failed load may not change it.
    EXPECT_EQ(stock.coins, 9);
    // This puts a sound record back under the key, which the last test relies on when it loads
    // again and expects silence.
    SaveManager::Instance().Save("game", stock);
}

TEST(SaveManager, StoresARecordUnderItsTypesName) {
    const SaveManager& saves = SaveManager::Instance();
    Shop::Stock stock{.coins = 9};
    saves.Load("game", stock);
    EXPECT_EQ(stock.coins, 9);
    EXPECT_FALSE(saves.HasSave<Shop::Stock>("game"));

    stock.props.insert({{"bomb", 2}, {"rain", 0}});
    saves.Save("game", stock);
    // Saving twice shows that the key and value lists are rebuilt and do not pile up.
    saves.Save("game", stock);
    EXPECT_EQ(Preferences::GetText(kKey), R"({"coins":9,"props":{"keys":["bomb","rain"],"values":[2,0]}})");

    Shop::Stock loaded;
    saves.Load("game", loaded);
    EXPECT_EQ(loaded.props, stock.props);
    EXPECT_TRUE(saves.HasSave<Shop::Stock>("game"));

    Preferences::SetText("other", "setting");
    // Init wipes the whole store, including settings that were not written by the save manager.
    saves.Init();
    EXPECT_FALSE(saves.HasSave<Shop::Stock>("game") || Preferences::Has("other"));
}

TEST(SaveManager, ReadsWhatAnotherVersionWrote) {
    Shop::Stock stock{.coins = 9};
    SaveManager::Instance().LoadFromJson("", stock, R"({"new":1,"props":{"keys":["a","b","c"],"values":[1,2]}})");
    // The missing field falls back to its default of 5 and does not keep the 9 it held before.
    // Unknown fields are skipped, and keys pair with values only as far as both lists reach, so
    // "c" is dropped.
    EXPECT_EQ(stock.coins, 5);
    EXPECT_EQ(stock.props, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
}

TEST(SaveManager, AnUnreadableTextIsAnErrorOrIsSetAside) {
    Preferences::SetText(kKey, R"({"coins":)");
    Shop::Stock stock{.coins = 9};
    EXPECT_THROW(SaveManager::Instance().Load("game", stock), JsonError);
    LoadSettingAside(stock);
    EXPECT_EQ(Preferences::GetText("gameShop+Stock.unreadable"), R"({"coins":)");
}

TEST(SaveManager, ARecordStoredAsAnotherKindOfValueIsSetAsideBeforeItIsReplaced) {
    Preferences::SetFloat(kKey, 2.5F);
    Shop::Stock stock{.coins = 9};
    LoadSettingAside(stock);
    // The value set aside keeps its kind: a float is read back as a float, not as text.
    EXPECT_EQ(Preferences::GetFloat("gameShop+Stock.unreadable"), 2.5F);

    testing::internal::CaptureStderr();
    SaveManager::Instance().LoadOrSetAside("game", stock);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a sound record says nothing";
}

}  // namespace
}  // namespace foundation

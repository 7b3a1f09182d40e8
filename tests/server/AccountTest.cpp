/*
 * Checks how the account record is saved, loaded and recovered, and how the rating and re-login
 * windows and the ad configuration behave. The storage tests change the account through its
 * setters and then read the raw text in Preferences, or put text there and load it. The window
 * tests open real windows through the UIManager and wait for them to settle before and after
 * acting.
 */
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Image.h"
#include "framework/windows/UIManager.h"
#include "platform/Browser.h"
#include "server/config/DNAdConfigManager.h"
#include "server/config/ServerSettings.h"
#include "server/windows/UIPopScore.h"
#include "server/windows/UIResetLogin.h"
#include "tests/engine/support/Touches.h"
#include "tests/server/support/ManagerFixture.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::SizeIs;
using namespace engine::test;
using Account = ManagerFixture;

constexpr const char* kKey = "DNDNDataSave";

TEST_F(Account, IsWrittenOnlyAfterAChangeAndAlsoOnPauseAndQuit) {
    account.Init();
    RunFrames();
    EXPECT_FALSE(Preferences::Has(kKey));

    account.SetUdCoin(1);
    // No frame runs between the change and the pause, so the write must come from the pause
    // itself. The quit below is tested in the same way.
    Application::SetPaused(true);
    EXPECT_THAT(Preferences::GetText(kKey), HasSubstr(R"("udCoin":1,)"));
    account.SetUdCoin(2);
    Application::AnnounceQuit();
    EXPECT_THAT(Preferences::GetText(kKey), HasSubstr(R"("udCoin":2,)"));
}

TEST_F(Account, IsStoredUnderItsFixedKeysAndReadBack) {
    account.Save();
    const std::string stored = Preferences::GetText(kKey);
    // Compares the whole text, so a renamed, added or reordered key fails. The odd spellings are
    // part of the stored format: correcting one would lose that value from existing saves.
    EXPECT_EQ(stored,
              R"({"access_token":null,"st":0,"udCoin":0,"udAmount":0.0,"cid":"","aDStrategyResponseData":null,)"
              R"("passLvNotShowADNum":0,"failNum_Ad":0,"resetNum_Ad":0,"isTutorial_WithDraw":false,"isRate":false,)"
              R"("isLogin":false,"isFistLookAd":false,"fistGameTime":0,"tenjinConnectCount":0,"maxAppKey":"",)"
              R"("topOnAppKey":"","loginRecordStrategy":false,"pendingRewards":[]})");

    SaveLogin();
    // Too large for a double, whose steps at this size are 128, so the final 1 survives only if
    // the number is kept as an integer throughout.
    account.SetFistGameTime(639'028'332'000'000'001);
    account.CheckSave();
    // Clears the record in memory, so that what is read below can only come from the stored text.
    account.Edit() = {};
    account.Load();
    EXPECT_EQ(account.access_token(), "saved-token");
    EXPECT_EQ(account.FistGameTime(), 639'028'332'000'000'001);
    EXPECT_TRUE(account.IsEarningOn());
}

TEST_F(Account, AnUnreadableTextIsKeptAsideAndAPartialOneIsRead) {
    // A text where a boolean belongs spoils the whole record: the valid udCoin of 5 is not taken
    // over either, and the original text is kept under a second key.
    Preferences::SetText(kKey, R"({"udCoin":5,"isLogin":"yes"})");
    account.Init();
    EXPECT_EQ(account.udCoin(), 0);
    EXPECT_THAT(Preferences::GetText("DNDNDataSave.unreadable"), HasSubstr("yes"));

    Preferences::SetText(kKey, R"({"udCoin":5,"aDStrategyResponseData":{}})");
    account.Load();
    EXPECT_EQ(account.udCoin(), 5);
    // Fields missing from the text take their defaults, and an empty strategy object leaves
    // earning and box off.
    EXPECT_FALSE(account.access_token() || account.IsEarningOn() || account.IsBoxOn());
}

TEST_F(Account, TheClientIdIsMadeOnce) {
    const std::string id = account.cid();
    EXPECT_THAT(id, MatchesRegex("homeId_639028332000000000__[A-Za-z0-9]{4}"));
    RunFrames();
    // The id ends in four varying characters, so an equal value shows that it was kept and not
    // made again.
    EXPECT_EQ(account.cid(), id);
}

TEST_F(Account, ARatingLightsItsStarsAndOnlyAGoodOneLeadsToTheStore) {
    struct NotedBrowser : Browser {
        // Appends rather than replaces, so that the number of calls shows as well as the address.
        void Show(const std::string& address) override { opened += address; }
        std::string opened;
    };
    const auto& browser = Browser::Install<NotedBrowser>();
    ServerSettings::Current().storeUrl = "market://game";
    // The low rating comes last, so its toast cannot be counted against a good one.
    for (const int stars : {5, 4, 3}) {
        SCOPED_TRACE(stars);
        const auto window = UIManager::Instance->OpenWindow<UIPopScore>(true);
        window->Init();
        Settle();
        // Children count from 0, so a rating of 5 clicks child 4.
        window->starGroup->child(stars - 1).Get<StarRate>()->OnButtonClick();
        EXPECT_THAT(window->starGroup->GetAllBelow<Image>(), SizeIs(stars));
        // The fifth star is filled only by a rating of 5 and must be empty in the later rounds.
        EXPECT_EQ(window->starGroup->child(4).child(0).Get<Image>()->fillAmount(), stars == 5 ? 1 : 0);
        EXPECT_THAT(Toasts(), SizeIs(stars >= 4 ? 0 : 1));
        Settle();
        EXPECT_FALSE(window->object().active());
    }
    // The address appears twice, once for 5 stars and once for 4; 3 stars add nothing.
    EXPECT_EQ(browser.opened, "market://gamemarket://game");
    EXPECT_TRUE(account.IsRate());
}

TEST_F(Account, TheReLoginWindowCatchesThePointerUntilItHasLeft) {
    const auto window = UIManager::Instance->OpenWindow<UIResetLogin>(true);
    const Object& panel = AddBox(window->object(), "panel");
    window->Init();
    Settle();
    MovePointerTo(CenterOf(panel));
    EXPECT_TRUE(DNGameManager::IsClickUI());
    window->Close();
    Settle();
    // The pointer has not moved since, so only the window's leaving can change the answer.
    EXPECT_FALSE(DNGameManager::IsClickUI());
}

TEST(DNAdConfigManager, TriesAgainUntilTheAssetIsThere) {
    const LogCapture log;
    auto& config = DNAdConfigManager::Instance();
    // Has to come before the asset is registered: it shows that a failed lookup gives an empty
    // name and a log line, and is not remembered for the next call.
    EXPECT_EQ(config.PackageName(), "");
    EXPECT_TRUE(log.Contains("DNAdConfig:m_DNAdConfig == null"));

    Resources::Register<DNAdConfig>(DNAdConfig::kPath, [] { return DNAdConfig{.PackageName = "game"}; });
    config.SetTest(true);
    EXPECT_EQ(config.PackageName(), "game");
    EXPECT_TRUE(config.Test());
}

}  // namespace
}  // namespace server

/*
 * Runs the loading scene through a simulated start and checks when it gives way to the game, what
 * holds it back and what it leaves in the log and the journal. Each test launches with settings in
 * JSON, lets time pass through `Play` scripts and then looks at objects, windows or files. Where a
 * server's answers matter, a loopback server is set up first and its address goes into the
 * settings, so its answers must be registered before the launch.
 */
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/crypto/Crypto.h"
#include "engine/store/Files.h"
#include "engine/text/Lettering.h"
#include "engine/ui/Image.h"
#include "server/config/ServerSettings.h"
#include "server/manager/DNGameManager.h"
#include "tests/app/support/GameFixture.h"
#include "tests/server/support/ServerFixture.h"

namespace app {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Loader : public GameFixture {
protected:
    static float Fill() { return At("uiBar").Get<Image>()->fillAmount(); }

    void LaunchAgainst(const engine::test::LoopbackServer& remote) {
        // Doubled braces are literal ones to fmt, so the settings read {"baseUrl": "..."} with the
        // server's address inside.
        Launch(fmt::format(R"({{"baseUrl": "{}"}})", remote.address()));
    }

    int TimesEnteringReported() {
        const std::string journal = ReadWholeFile(driver().dataFolder() / "analytics.jsonl").value();
        int count = 0;
        // The search resumes one byte after each match. That falls inside a UTF-8 character, where
        // no new match can begin, so no event is counted twice.
        for (auto at = journal.find("进入游戏场景"); at != std::string::npos; at = journal.find("进入游戏场景", at + 1))
            ++count;
        return count;
    }
};

TEST_F(Loader, OpensTheGameWhenItsBarIsFullAndNotBefore) {
    Launch();
    Play("wait 1");
    EXPECT_TRUE(DNGameManager::I->isStartGame);
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    EXPECT_FALSE(Shown("debugLogManager"));
    EXPECT_FALSE(Log::enabled());

    // The bar is half full after 1 second. At 1.9 seconds the loader must still be there, and the
    // game must follow within another 0.2, which places the change at about 2 seconds.
    Play("wait 0.9");
    EXPECT_EQ(Scenes::activeName(), "Loader");
    Play("until UIGameMain 0.2; wait 1");
    EXPECT_EQ(Scenes::activeName(), "Game");
    EXPECT_THAT(OpenWindows(), ElementsAre("UIGameMain"));
    EXPECT_EQ(TimesEnteringReported(), 1);
}

TEST_F(Loader, WaitsFullForTheStartUp) {
    Launch();
    Play("wait 1");
    // Clearing the flag with the bar half full holds the scene back. The 4 seconds that follow are
    // more than the bar needs, so it stands at 1 until the flag is set again.
    DNGameManager::I->isStartGame = false;
    Play("wait 4");
    EXPECT_EQ(Fill(), 1);
    DNGameManager::I->isStartGame = true;
    Play("until UIGameMain 0.1");
}

TEST_F(Loader, OpensTheGameWithoutRewardsWhenTheServerFails) {
    const engine::test::LoopbackServer remote;
    LaunchAgainst(remote);
    Play("until UIGameMain 30; wait 0.2; drop 0.5");
    EXPECT_FALSE(Shown("UIGameMain/box"));
}

TEST_F(Loader, StandsStillUnderTheProhibitWindowWhoseButtonQuits) {
    engine::test::LoopbackServer remote;
    remote.On("/user/login", ServerFixture::Refusal("4100"));
    LaunchAgainst(remote);
    // Five seconds would fill the bar more than twice over, so a fill below 0.2 shows that it
    // stopped and is not merely slow.
    Play("until UIPopProhibit; wait 5");
    EXPECT_EQ(Scenes::activeName(), "Loader");
    EXPECT_LT(Fill(), 0.2f);

    Play("tap UIPopProhibit/btnClose");
    EXPECT_TRUE(driver().hasQuit());
}

TEST_F(Loader, ASecondVisitKeepsTheResidentsOfTheFirst) {
    LaunchToBoard(R"({"DNAdConfig": {"Debug": true}})");
    const Ref<DNGameManager> manager = DNGameManager::I;
    Scenes::Load(0);
    Play("until UILoader; until UIGameMain");

    EXPECT_EQ(DNGameManager::I, manager);
    EXPECT_EQ(std::ranges::count(Object::roots(), "DNGameManager", &Object::name), 1);
    EXPECT_EQ(std::ranges::count(Object::roots(), "debugLogManager", &Object::name), 1);
    // The journal gains a second entry although the manager is still the first one, so each visit
    // to the game is reported.
    EXPECT_EQ(TimesEnteringReported(), 2);
}

TEST_F(Loader, TheLogConsoleStartsCollapsedAndGoesAlongIntoTheGame) {
    Launch(R"({"DNAdConfig": {"Debug": true}})");
    Play("until btnLog; until UIGameMain; wait 0.2");
    EXPECT_FALSE(Shown("logPanel"));

    Log::Warning("<b>marker</b>");
    Log::Error("fault");
    // A long line is cut before the character that the limit falls in, never within it.
    std::string wide(100, 'x');
    // Each of these characters takes three bytes in UTF-8, so the line has 100 + 50 * 3 = 250
    // bytes. The expected text keeps 46 of them, 238 bytes in all; a 47th would end at byte 241.
    for (int i = 0; i < 50; ++i) wide += "中";
    Log::Info("{}", wide);
    Play("tap btnLog; wait 0.1");
    EXPECT_THAT(TextAt("logPanel"), HasSubstr("<b>marker</b>"));
    const std::string source = At("logPanel").GetBelow<Lettering>()->text();
    EXPECT_THAT(source, HasSubstr("<color=#FF8A8A>fault</color>"));
    EXPECT_THAT(source, HasSubstr("<color=#FFFFFF>" + wide.substr(0, 100 + 46 * 3) + "...</color>"));
    Play("tap btnLog; gone logPanel 0.1");
}

/// What the runs of Base64 in `line` decrypt to under `key`, in either form. A run may begin with a sign of the text
/// before it.
std::vector<std::string> OpenedCiphers(const std::string& line, const std::string& key) {
    std::vector<std::string> plain;
    // One AES block of 16 bytes takes 22 Base64 characters before its padding, so a shorter run
    // cannot hold a cipher.
    const std::pair<Base64Form, std::regex> forms[] = {{Base64Form::Standard, std::regex("[A-Za-z0-9+/]{22,}=*")},
                                                       {Base64Form::UrlSafe, std::regex("[A-Za-z0-9_-]{22,}")}};
    for (const auto& [form, pattern] : forms) {
        for (auto run = std::sregex_iterator(line.begin(), line.end(), pattern); run != std::sregex_iterator(); ++run) {
            // Base64 is read in groups of four characters, so up to three stray ones in front are
            // tried away. If a single letter precedes the cipher, the attempt with `skipped` at 1
            // opens it.
            for (std::size_t skipped = 0; skipped < 4; ++skipped) {
                try {
                    plain.push_back(AesEcbDecrypt(FromBase64(run->str().substr(skipped), form), key));
                } catch (const CryptoError&) {
                }
            }
        }
    }
    return plain;
}

TEST_F(Loader, TheDebugLogHoldsNoSecretFromTheLoginToAGrantNeitherPlainNorInCipher) {
    // The capture starts before the launch, so that the lines of the login are among those
    // checked.
    const engine::test::LogCapture log;
    LaunchToBoard(
        R"({"DNAdConfig": {"Debug": true, "APIKey": "attribution-key"}, "device": {"model": "plain-model"}})");
    Play("place 999 0 -2; until UIPopBoxAd; wait 0.5; tap UIPopBoxAd/btnAd; wait 3.1; tap StandInAd/btnClose; wait 2");
    ASSERT_TRUE(log.Contains("获得奖励"));

    const auto& account = DNDataManager::Instance();
    const auto& settings = ServerSettings::Current();
    // The order matters: the device's model must stay last, because the check of the opened
    // ciphers leaves off the last entry. The raw lines are checked against the whole list.
    const std::vector<std::string> secrets = {
        account.access_token().value(), account.MaxAppKey(), account.TopOnAppKey(), settings.aesKey,
        settings.signConstant,          "attribution-key",   "plain-model"};
    std::vector<std::string> opened;
    for (const std::string& line : log.lines()) {
        for (const std::string& secret : secrets) EXPECT_THAT(line, Not(HasSubstr(secret)));
        std::ranges::move(OpenedCiphers(line, settings.aesKey), std::back_inserter(opened));
    }
    // Without this the loop below would pass just as well if no cipher had been recognised.
    ASSERT_THAT(opened, Contains(HasSubstr(R"("scene":"REWARD")"))) << "the ciphers are found";
    EXPECT_THAT(opened, Contains(HasSubstr("paymentProviders"))) << "an answer without secrets stays";
    // The device record is logged in cipher on purpose, and holds the model.
    for (const std::string& plain : opened) {
        for (const std::string& secret : std::span(secrets).first(secrets.size() - 1)) {
            EXPECT_THAT(plain, Not(HasSubstr(secret)));
        }
    }
}

TEST_F(Loader, ANoticeOfAnyLengthIsNoObstacle) {
    engine::test::LoopbackServer remote;
    // The notice has 1 << 20 = 1,048,576 characters. The tip must cut it to the limit of
    // `Lettering`, and the game must open afterwards.
    remote.On("/user/login", ServerFixture::Refusal("5000", std::string(1 << 20, 'x')));
    LaunchAgainst(remote);
    Play("until UIRBMsgTip");
    EXPECT_EQ(TextAt("UIRBMsgTip").size(), Lettering::kMostCharacters);
    Play("until UIGameMain");
}

}  // namespace
}  // namespace app

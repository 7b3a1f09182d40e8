/*
 * Opens the game's windows one by one and then together, and checks their buttons, sounds, timing
 * and texts. The settings window acts on the shared audio and language state, which a second
 * launch must find again. Windows that are hard to reach in play are opened directly. The last
 * test piles them up and reads the whole screen in five languages.
 */
#include <array>

#include <fmt/core.h>

#include "engine/core/Application.h"
#include "engine/store/Preferences.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/i18n/I18N.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/UIManager.h"
#include "game/board/LevelManager.h"
#include "game/flow/GameSave.h"
#include "game/flow/GlobalEvents.h"
#include "game/screens/UIGameOver.h"
#include "server/config/DNAdConfigManager.h"
#include "server/config/ServerSettings.h"
#include "server/manager/Prompts.h"
#include "server/windows/UIPopProhibit.h"
#include "server/windows/UIPopScore.h"
#include "server/windows/UIResetLogin.h"
#include "standins/device/ProcessRestarter.h"
#include "tests/app/support/GameFixture.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SettingsWindow = GameFixture;
using Windows = GameFixture;
using Restart = GameFixture;

// Opens a window directly and initialises it, without the play that would lead to it.
template <class Window>
void Open() {
    UIManager::Instance->OpenWindow<Window>(true)->Init();
}

TEST_F(SettingsWindow, PausesTheMusicAndActsOnEachButtonWithOneClick) {
    LaunchToBoard();
    auto& audio = AudioManager::Instance();
    Play("tap btnSet; wait 0.5");
    EXPECT_TRUE(audio.IsPauseBGM());
    EXPECT_EQ(TextAt("txtVersion"), Application::version());

    // Read once the window is open, so the click that opened it is not counted among the four
    // taps.
    const int clicks = TimesPlayed(E_AudioType::Click);
    Play("tap privacyBtn; tap serviceBtn; tap scMusic; tap scShake");
    EXPECT_EQ(TimesPlayed(E_AudioType::Click), clicks + 4);
    auto& config = DNAdConfigManager::Instance();
    // Both links were opened, in the order of the taps.
    EXPECT_THAT(driver().opened(), ElementsAre(config.UserPrivacy(), config.UserAgreement()));
    EXPECT_FALSE(audio.canPlayMusic || audio.canPlayerShake);
    EXPECT_TRUE(audio.canPlaySound && Shown("scSound/on") && Shown("scMusic/off") && Shown("scShake/off"));

    Play("tap scMusic; tap closeBtn; gone UIUserSetting 0.5");
    EXPECT_TRUE(audio.canPlayMusic);
    EXPECT_FALSE(audio.IsPauseBGM());
    // Taps on the window must not reach the board behind it, where they would drop a ball.
    EXPECT_THAT(BoardPlayer::balls(), IsEmpty());
}

TEST_F(SettingsWindow, ChoosingALanguageChangesTheTextsAndIsAnnouncedOnce) {
    static int announcements = 0;
    LaunchToBoard();
    // The plus sign turns the lambda into a plain function pointer. Such a lambda captures
    // nothing, which is why the counter is static.
    GlobalEvent::AddListener(GlobalEvents::RefreshLanguage, +[] { ++announcements; });
    // Set after the listener is in place: a direct change is not announced, and the one
    // announcement counted below belongs to the choice in the list.
    I18N::Instance().setLanguage(LanguageCode::ID);
    Play("tap btnSet; wait 0.5; expect dropdown Indonesia; tap dropdown; tap dropdown/Item3");
    EXPECT_EQ(I18N::Instance().gameLang(), LanguageCode::PT);
    EXPECT_EQ(announcements, 1);
    Play("expect dropdown Português; expect UIUserSetting/title Ajustes");
}

TEST_F(SettingsWindow, TheOpenLanguageListStaysInsideThePanelAndClearOfTheNamesOfTheRows) {
    LaunchToBoard();
    // In the order of the list.
    const std::array languages{"EN", "ZH", "ID", "PT", "RU"};
    for (std::size_t item = 0; item < languages.size(); ++item) {
        const char* language = languages[item];
        I18N::Instance().setLanguage(language);
        Play("tap btnSet; wait 0.5; tap dropdown; wait 0.3");
        const Rect panel = At("UIUserSetting/panel").Get<RectTransform>()->screenBounds();
        const Rect list = At("dropdown/list").Get<RectTransform>()->screenBounds();
        // Both opposite corners lie inside, and so does the whole list.
        EXPECT_TRUE(panel.Contains(list.min) && panel.Contains(list.max())) << language;
        EXPECT_THAT(TextFaults(), IsEmpty()) << language;
        // Choosing the language that already holds closes the list again and leaves the loop's
        // language in place.
        Play(fmt::format("tap dropdown/Item{}; wait 0.3; tap closeBtn; gone UIUserSetting 0.5", item));
    }
}

TEST_F(Restart, KeepsLanguageSwitchesPropsAndTheHighScoreOfAnUnansweredResult) {
    InEarlierLaunch([this] {
        LaunchToBoard();
        // Two of each prop, of which one rain ball is used: the next launch must find 1 and 2.
        Play("props 2; tap prop_rainBall; wait 0.3; tap btnSet; wait 0.5; tap scMusic; tap scSound");
        Play("tap dropdown; tap dropdown/Item4; tap closeBtn; wait 0.5");
        LoseGame();
        // The score lives in the memory of a process that is about to end, so it is handed to the
        // next launch through the preferences.
        Preferences::SetInt("final score", BoardPlayer::score());
    });
    LaunchToBoard();
    EXPECT_GT(GameSave::Instance().HighScore(), 0);
    EXPECT_EQ(GameSave::Instance().HighScore(), Preferences::GetInt("final score"));
    EXPECT_EQ(TextAt("prop_rainBall/propNum"), "1");
    EXPECT_EQ(TextAt("prop_bombBall/propNum"), "2");
    Play("tap btnSet; wait 0.5; expect UIUserSetting/title Настройки; expect dropdown Русский");
    EXPECT_TRUE(Shown("scMusic/off") && Shown("scSound/off") && Shown("scShake/on"));
}

TEST_F(Windows, TheRestartWindowCanBePutOffOrRestartsASecondAfterItsButton) {
    LaunchToBoard();
    Prompts::AskForRestart();
    // The two seconds give a restart time to show itself, so the check further down also proves
    // that putting it off requested none.
    Play("wait 0.5; tap UIRestartAPP/btnClose; gone UIRestartAPP 0.5; wait 2");
    Prompts::AskForRestart();
    Play("wait 0.5; tap UIRestartAPP/btnGain; gone UIRestartAPP 0.5");
    // The window has gone but the restart is still to come; a second later it has been requested.
    EXPECT_FALSE(standins::ProcessRestarter::requested());
    Play("wait 1");
    EXPECT_TRUE(standins::ProcessRestarter::requested());
}

TEST_F(Windows, TheStarsRate) {
    LaunchToBoard();
    Open<UIPopScore>();
    // Children count from 0, so this is the third star: three are lit, and the player gets thanks.
    Play("wait 0.5; tap starGroup/2");
    EXPECT_TRUE(Shown("star3/lit"));
    EXPECT_FALSE(Shown("star4/lit"));
    EXPECT_EQ(TextAt("UIRBMsgTip"), I18N::GetValue("thank_rate"));

    Play("gone UIPopScore 0.5");
    Open<UIPopScore>();
    // The fifth star leads to the store. A single opened address after both ratings shows that
    // three stars did not open it.
    Play("wait 0.5; tap starGroup/4");
    EXPECT_THAT(driver().opened(), ElementsAre(ServerSettings::Current().storeUrl));
}

TEST_F(Windows, TheWaitingOverlayCoversTheGameAndGivesUpWithAToast) {
    LaunchToBoard();
    Prompts::OpenLoading();
    Play("wait 29");
    // An obstacle still lies over the button after 29 seconds. The overlay then has two seconds to
    // give up by itself.
    EXPECT_NE(Driver::Obstacle(At("btnSet")), std::nullopt);
    Play("gone UIAdLoadingTip 2");
    EXPECT_EQ(TextAt("UIRBMsgTip"), I18N::GetValue("adErr"));
}

TEST_F(Windows, TheResultsConfettiFallsBehindItsWordsAndNumbers) {
    LaunchToBoard();
    LoseGame();
    EXPECT_THAT(TextsUnderConfettiIn("UIGameOver"), IsEmpty());
}

TEST_F(Windows, EveryTextFitsInEveryLanguage) {
    const auto expectTextsFit = [this] {
        for (const char* language : {"EN", "ZH", "ID", "PT", "RU"}) {
            I18N::Instance().setLanguage(language);
            // The result is initialised again so that it takes its texts from the new language. It
            // is skipped on the first call, when no game has been lost yet.
            if (Shown("UIGameOver")) Open<UIGameOver>();
            Play("wait 0.1");
            EXPECT_THAT(TextFaults(), IsEmpty()) << language;
        }
    };
    // Debug brings in the test button, so that the panel's texts are measured too.
    Launch(R"({"DNAdConfig": {"Debug": true}})");
    expectTextsFit();

    Play("until UIGameMain; wait 0.5; tap btnSet; wait 0.5; tap btnTest");
    // A long number, set before the game is lost, puts the result's layout to the test.
    LevelManager::Score = 1'234'567;
    LoseGame();
    // The windows stay open on top of one another, so one pass through the languages covers them
    // together.
    Open<UIPopScore>();
    Open<UIResetLogin>();
    Open<UIPopProhibit>();
    Prompts::AskForRestart();
    Prompts::OpenLoading();
    expectTextsFit();
}

}  // namespace
}  // namespace app

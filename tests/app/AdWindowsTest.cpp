/*
 * Plays the ad offer, the red bag that follows an ad, the interactive page and the ad test panel
 * in the running game. A test launches to the board, hands Play a script of steps parted by
 * semicolons, and then looks at windows, texts, toasts or the account. Objects are addressed by
 * name or path, so the scripts depend on the names in the window hierarchy. Browser, AdConfig,
 * DNDataManager and UIManager are shared singletons, which the tests read or change directly
 * between steps.
 */
#include "ads/interactive/WebViewWindow.h"
#include "ads/rules/AdConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18N.h"
#include "framework/toasts/UIRBMsgTip.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "framework/windows/UIManager.h"
#include "platform/Browser.h"
#include "rewards/redbag/UIRBGainRedBag.h"
#include "server/account/DNDataManager.h"
#include "server/manager/DNGameManager.h"
#include "tests/app/support/GameFixture.h"

namespace app {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr const char* kOpenOffer = "place 999 0 -2; until UIPopBoxAd; wait 0.5";
constexpr const char* kOpenTestPanel = "tap btnTest; wait 0.5; tap btnTestAD; wait 0.5";

class AdWindows : public GameFixture {
protected:
    // Takes the place of the real browser and only notes each address, in the order of the calls,
    // so a test can compare what would have been opened.
    struct NotedBrowser : Browser {
        void Show(const std::string& address) override { opened.push_back(address); }
        std::vector<std::string> opened;
    };
};

// The way out is missing right after the offer opens, so both rounds wait for btnNo before tapping
// it. The first decline must bring no ad, the second an interstitial, and neither may add coins.
TEST_F(AdWindows, TheOfferHidesItsWayOutAtFirstAndTheSecondDeclineBringsAnInterstitial) {
    LaunchToBoard();
    Play(kOpenOffer);
    EXPECT_EQ(TimesPlayed("openBox"), 1);
    EXPECT_FALSE(Shown("UIPopBoxAd/btnNo"));
    Play("until btnNo 2; wait 0.4; tap btnNo; gone UIPopBoxAd");
    EXPECT_FALSE(Shown("StandInAd"));

    Play(kOpenOffer);
    Play("until btnNo 2; wait 0.4; tap btnNo; expect StandInAd/txtFormat Interstitial; tap StandInAd/btnClose; wait 1");
    EXPECT_FALSE(Shown("UIPopBoxAd"));
    EXPECT_EQ(DNDataManager::Instance().udCoin(), 0);
}

TEST_F(AdWindows, TheRedBagOfTheOffersAdHidesTheOfferPastReading) {
    LaunchToBoard();
    Play(kOpenOffer);
    EXPECT_THAT(ReadableTextsIn("UIPopBoxAd"), Contains("Collect"));
    // The ad is left running for 5.5 before it is closed, because an ad closed early leads to no
    // reward.
    Play("wait 2; tap UIPopBoxAd/btnAd; wait 5.5; tap StandInAd/btnClose; until UIRBGainRedBag; wait 1.5");
    EXPECT_THAT(ReadableTextsIn("UIPopBoxAd"), IsEmpty());
    EXPECT_THAT(ReadableTextsIn("UIRBGainRedBag"), Contains("One more bag"));

    // The bag looks as it does over the board: nothing of the offer, its veil neither, darkens the screen beneath it.
    const Object& offer = At("UIPopBoxAd");
    // The veil carries no text, so the check of readable texts would miss it. This one goes
    // through every visible graphic and looks for ancestors instead.
    EXPECT_TRUE(std::ranges::none_of(Overlay::graphics(), [&](const PlacedGraphic& each) {
        return each.visible() && each.graphic->object().IsBelow(offer);
    }));
    // The first child's Image is the window's own shade. Comparing its alpha with the template's
    // shows that the open bag is neither lighter nor darker than designed.
    const auto shade = [](const Object& window) { return window.child(0).Get<Image>()->color().a; };
    EXPECT_EQ(shade(At("UIRBGainRedBag")), shade(*UIManager::Instance->GetFromTemplate<UIRBGainRedBag>()));
}

TEST_F(AdWindows, AnOfferOpenedAgainComesOverTheBagThatIsOpen) {
    LaunchToBoard();
    Play(kOpenOffer);
    Play("until btnNo 2; wait 0.4; tap btnNo; gone UIPopBoxAd");
    Play("tap prop_bombBall; until StandInAd; wait 5.5; tap StandInAd/btnClose; until UIRBGainRedBag; wait 0.5");
    Play(kOpenOffer);
    // The list is ordered with the topmost window last, so this checks the stacking as well as
    // which windows are open.
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("UIGameMain", "UIRBGainRedBag", "UIPopBoxAd"));
    EXPECT_THAT(ReadableTextsIn("UIPopBoxAd"), Contains("Collect"));
}

TEST_F(AdWindows, TheOfferStaysAfterAnAdClosedEarlyAndGoesAfterOneThatEndsWell) {
    // With earning off, no red bag comes in between.
    LaunchToBoard(R"({"device": {"emulator": true}})");
    // The counter starts at 1 so that a change can be seen: the ad closed at once leaves it at 1,
    // the one that ends well brings it to 0.
    AdConfig::Instance().SetPassLvNotShowADNum(1);
    Play(kOpenOffer);
    Play("tap UIPopBoxAd/btnAd; tap StandInAd/btnClose; wait 2");
    EXPECT_EQ(AdConfig::Instance().PassLvNotShowADNum(), 1);

    Play("tap UIPopBoxAd/btnAd; wait 3.1; tap StandInAd/btnClose; gone UIPopBoxAd 1");
    EXPECT_EQ(AdConfig::Instance().PassLvNotShowADNum(), 0);
}

TEST_F(AdWindows, TheInteractivePageCarriesTheAdvertisingIdAndClosesByEitherControl) {
    LaunchToBoard(kDebug);
    const auto& browser = Browser::Install<NotedBrowser>();
    // The mark stands twice in the address, so replacing only its first occurrence would not pass.
    DNDataManager::Instance().Edit().aDStrategyResponseData->data->interactiveAdUrl =
        "https://a.example/__GAID__/__GAID__";
    const std::string id = DNGameManager::GetAdvertisingId();
    const std::string address = "https://a.example/" + id + "/" + id;

    for (const std::string control : {"btnBack", "btnClose"}) {
        Play(kOpenTestPanel);
        Play("tap btnPageInBrowser; tap btnPageInGame; tap WebView/btnOpen; tap WebViewWindow/" + control);
        EXPECT_FALSE(Shown("WebViewWindow"));
        // The window object outlives its closing and is looked up again here; its web view and the
        // panel that held it must not.
        const Ref<WebViewWindow> window = UIManager::Instance->GetWindow<WebViewWindow>(false);
        EXPECT_FALSE(window->webView);
        EXPECT_FALSE(window->object().FindBelow("WebPanel"));
    }
    // Each round opens the browser twice, once from the test panel and once from btnOpen in the
    // page, so two rounds give four equal addresses.
    EXPECT_EQ(browser.opened, std::vector(4, address));
}

TEST_F(AdWindows, TheTestPanelShowsTheFallbackUnitsDirectly) {
    // Only an interstitial has a fallback unit here, so the rewarded button must bring up nothing
    // while btnMaxInter shows its ad.
    LaunchToBoard(R"({"DNAdConfig": {"Debug": true}, "fallbackMaxIds": {"INTERSTITIAL": ["max-interstitial-1"]}})");
    Play(kOpenTestPanel);
    Play("tap btnTopOnReward");
    EXPECT_FALSE(Shown("StandInAd"));
    Play("tap btnMaxInter; expect StandInAd/txtNetwork MAX; wait 1; tap StandInAd/btnClose; wait 1");
    EXPECT_GT(DNDataManager::Instance().udCoin(), 0);
}

TEST_F(AdWindows, TheTestPanelsOwnRewardedButtonGoesThroughThePriceChoiceToARedBag) {
    LaunchToBoard(kDebug);
    Play(kOpenTestPanel);
    Play("tap btnReward; until StandInAd; expect StandInAd/txtFormat Rewarded; wait 5.5; tap StandInAd/btnClose");
    Play("until UIRBGainRedBag; wait 0.6");
    EXPECT_THAT(TextsUnderConfettiIn("UIRBGainRedBag"), IsEmpty());
    EXPECT_GT(DNDataManager::Instance().udCoin(), 0);
}

TEST_F(AdWindows, TheDebuggersListWhatEachNetworkHasLoaded) {
    LaunchToBoard(kDebug);
    Play(kOpenTestPanel);
    // Each press brings its own answer up in place of the last.
    for (const auto& [button, list] :
         {std::pair{"btnMaxDebugger", "MAX: \\[max-.*\\]"}, std::pair{"btnTopOnDebugger", "TopOn: \\[topon-.*\\]"}}) {
        Play(std::string("tap ") + button + "; wait 0.3");
        std::vector<std::string> toasts;
        for (const auto& toast : UIRBTipsCtr::I->trsRoot->GetAllBelow<UIRBMsgTip>()) {
            toasts.push_back(toast->txtInfo->ShownText());
        }
        // MatchesRegex has to match the whole text, hence the escaped brackets. ElementsAre with
        // one matcher also fails if the toast of the previous button is still there.
        EXPECT_THAT(toasts, testing::ElementsAre(testing::MatchesRegex(list))) << button;
    }
}

TEST_F(AdWindows, AllTextsFitInEveryLanguage) {
    LaunchToBoard(kDebug);
    for (const auto language :
         {LanguageCode::EN, LanguageCode::ZH, LanguageCode::ID, LanguageCode::PT, LanguageCode::RU}) {
        I18N::Instance().setLanguage(language);
        // The script is cut into pieces because the texts are checked after each of them, while
        // the window it brought up is still on the screen.
        for (const char* step : {kOpenOffer, "wait 2", "tap UIPopBoxAd/btnAd; wait 1", "tap StandInAd/btnClose; wait 1",
                                 "tap btnNo; wait 0.5", kOpenTestPanel, "tap btnInter; wait 1",
                                 "tap StandInAd/btnClose; wait 2; tap btnPageInGame", "tap btnBack"}) {
            // Ads that end well change this counter, so it is reset before each step and no step
            // depends on the ones before it.
            AdConfig::Instance().SetPassLvNotShowADNum(0);
            Play(step);
            EXPECT_THAT(TextFaults(), IsEmpty()) << step;
        }
    }
}

}  // namespace
}  // namespace app

/*
 * Builds the interface around ads: the coin offer, the window for interactive pages and a panel
 * for testing ad formats. The first two are templates on the window shelf. The test panel is built
 * straight onto a layer and is opened by a button in a menu, so its buttons can be bound to the
 * one live `TestADUI` while they are made.
 */
#include "scenes/ads/AdWindows.h"

#include "ads/interactive/GamifyManager.h"
#include "ads/interactive/WebViewWindow.h"
#include "ads/windows/TestADUI.h"
#include "ads/windows/UIPopBoxAd.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

// Two buttons and the gap between them fill the width of the popup's body exactly: twice (width -
// gap) / 2, plus the gap.
const Vector2 kTestButton{(kPopupBodyWidth - kGap) / 2, 100};

/// A captioned row of two buttons.
Object& TestRow(Object& body, std::string name, const Words& caption) {
    // The caption and the buttons share a column, but the inner row is returned, so that what the
    // caller adds stands side by side under the caption.
    Object& group = Column(body, std::move(name), {.gap = kGapTight});
    Left(Caption(group, "caption", caption));
    return Row(group, "buttons");
}

// Returns the click signal instead of the button, so that a caller can bind the handler in the
// same statement.
Signal<>& TestButton(Object& row, std::string name, const Words& words, Hue hue = Hue::Blue) {
    return TextButton(row, std::move(name), words, {.hue = hue, .size = kTestButton}).onClick;
}

// Each row has the rewarded format first and the interstitial second. The green row calls the
// handlers that name no network; the rows below go to MAX or TopOn directly.
void AddShowButtons(Object& body, TestADUI& test) {
    Object& choice = TestRow(body, "choice", "ad_test_best_price");
    TestButton(choice, "btnReward", "ad_format_rewarded", Hue::Green).Bind(test, &TestADUI::ShowReward);
    TestButton(choice, "btnInter", "ad_format_interstitial", Hue::Green).Bind(test, &TestADUI::ShowInterAd);

    Object& max = TestRow(body, "max", Plain("MAX"));
    TestButton(max, "btnMaxReward", "ad_format_rewarded").Bind(test, &TestADUI::ShowMaxReward);
    TestButton(max, "btnMaxInter", "ad_format_interstitial").Bind(test, &TestADUI::ShowMaxInterAd);

    Object& topOn = TestRow(body, "topOn", Plain("TopOn"));
    TestButton(topOn, "btnTopOnReward", "ad_format_rewarded").Bind(test, &TestADUI::ShowTopOnReward);
    TestButton(topOn, "btnTopOnInter", "ad_format_interstitial").Bind(test, &TestADUI::ShowTopOnInterAd);
}

void AddToolButtons(Object& body, TestADUI& test) {
    Object& debuggers = TestRow(body, "debuggers", "ad_test_debuggers");
    TestButton(debuggers, "btnMaxDebugger", Plain("MAX"), Hue::Violet).Bind(test, &TestADUI::ShowMaxMediationDebugger);
    TestButton(debuggers, "btnTopOnDebugger", Plain("TopOn"), Hue::Violet).Bind(test, &TestADUI::showTopDebuggerUI);

    Object& page = TestRow(body, "page", "ad_test_interactive");
    // The handler runs long after this function has returned, so it holds the panel's own handle.
    TestButton(page, "btnPageInGame", "ad_test_in_game", Hue::Violet).Bind([panel = test.self()] {
        // The panel lies above the windows.
        panel->Close();
        GamifyManager::Instance().OnButtonClick();
    });
    TestButton(page, "btnPageInBrowser", "ad_test_in_browser", Hue::Violet).Bind([] {
        GamifyManager::Instance().Init();
    });
}

}  // namespace

void BuildCoinBallOffer(Object& shelf) {
    const WindowParts popup = Popup(shelf, "UIPopBoxAd", "coin_offer_title", {.close = "", .cash = true});
    auto& window = popup.Add<UIPopBoxAd>();
    Object& treasure = Showpiece(popup.body, "treasure", "treasure/coin-pile");
    window.psCircle = StarBurst(treasure, "psCircle", 420).object().Add<UIParticleItem>();
    Paragraph(popup.body, "offer", "coin_offer_text");
    AdButton(popup.footer, "btnAd", "coin_offer_watch");

    // Its room is kept, so that nothing moves when it appears.
    Object& room = Box(popup.footer, "closeRoom", {kLargeButton.x, 80});
    // Only this layer is to be switched on and off. The button is its child and follows it, while
    // `closeRoom` around it keeps its height of 80.
    window.goClose = Layer(room, "goClose");
    PinCenter(LinkButton(window.goClose, "btnNo", "coin_offer_decline"));
}

void BuildInteractiveAdWindow(Object& shelf) {
    Object& root = Layer(shelf, "WebViewWindow");
    auto& window = root.Add<WebViewWindow>();
    Touchable(Sky(root));
    // Added after the sky and before the button: later siblings are drawn in front, so the page
    // covers the sky and the way back stays on top.
    window.NodeParent = Layer(root, "NodeParent");
    Pin(SecondaryButton(root, "btnClose", "back_to_game", {kLargeButton.x, kMediumButton.y}), anchor::kBottom,
        {0, kGapWide})
        .onClick.Bind(window, &WebViewWindow::CloseWebView);
}

Button& BuildAdTestPanel(Object& layer, Object& menu) {
    const WindowParts popup = Popup(layer, "TestADUI", "ad_test_title");
    // The component sits on the popup's root, which is hidden from the start, and the opener below
    // calls `TestADButton` on it.
    auto& test = Hidden(popup.root).Add<TestADUI>();
    // Needs a popup that has a close button, so the options of `Popup` must not take it away.
    popup.close->onClick.Bind(test, &TestADUI::Close);
    AddShowButtons(popup.body, test);
    AddToolButtons(popup.body, test);
    Button& opener = TextButton(menu, "btnTestAD", "ad_test_title", {.hue = Hue::Blue});
    opener.onClick.Bind(test, &TestADUI::TestADButton);
    return opener;
}

}  // namespace scenes

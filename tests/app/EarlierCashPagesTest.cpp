// The components of the cash windows that no scene holds, each put into the running game.
#include "engine/ui/Toggle.h"
#include "rewards/cashout/UIWithdrawCashRoot.h"
#include "rewards/regions/CountryItem.h"
#include "rewards/regions/UISwitchRegin.h"
#include "tests/app/support/CashFixture.h"

namespace app {
namespace {

using EarlierCashPages = CashFixture;

// The test builds the page by hand, so it must itself supply the two objects that `goContent` and
// `goBalanceRoot` refer to before it calls `Open`. Opening shows the page, yet neither child is
// active a moment later.
TEST_F(EarlierCashPages, TheOldPageOpensEmpty) {
    LaunchToBoard();
    Object& object = At("UIGameMain").AddChild("oldPage");
    auto& page = object.Add<UIWithdrawCashRootOld>();
    page.goContent = object.AddChild("goContent");
    page.goBalanceRoot = object.AddChild("goBalanceRoot");
    page.Open(false);
    EXPECT_FALSE(Shown("oldPage"));
    page.Open(true);
    Play("wait 0.1");
    EXPECT_EQ(ActiveChildren("oldPage"), 0);
}

TEST_F(EarlierCashPages, TheOldCountryEntryShowsItsFlagAndProvidersAndTellsThePopup) {
    OpenCashOut();
    // The popup has to be open first, because the entry is added beneath it and the message sent
    // upwards at the end must find it there.
    Play("tap btnSwitch; until UISwitchRegin; wait 0.5");
    Object& object = At("UISwitchRegin").AddChild("oldEntry");
    auto& toggle = object.Add<Toggle>();
    auto& entry = object.Add<CountryItem>();
    entry.countryTxt = object.AddChild("countryTxt").Add<Text>();
    entry.select = object.AddChild("select");
    entry.countryGroup = object.AddChild("countryGroup");
    entry.goCountryItem = At("UIRBWithdrawCash/countryGroup/0");
    entry.uIFrameIndex = object.AddChild("flag").Add<Image>().object().Add<UIFrameIndex>();
    // Three sprites make 2 the highest valid index, the one that the RU entry leaves behind.
    entry.uIFrameIndex->sprites.resize(3, Sprite::Load("treasure/coin"));

    entry.Init(info.paymentProviders, countries.detail[2]);
    EXPECT_EQ(entry.countryTxt->text(), "Россия/RU");
    EXPECT_EQ(TextAt("oldEntry/countryGroup/1"), "Acorn");
    // The same entry is filled a second time, now with one provider, so children left from the
    // longer list must not stay active. NZ also replaces RU as the code that the message carries
    // to the popup.
    entry.Init({info.paymentProviders[1]}, {.countryCode = "NZ"});
    EXPECT_EQ(entry.uIFrameIndex->index(), 2) << "a country without a built-in flag keeps the last one";
    EXPECT_EQ(ActiveChildren("oldEntry/countryGroup"), 1);

    for (const bool on : {true, false}) {
        toggle.SetIsOn(on);
        EXPECT_EQ(Shown("oldEntry/select"), on);
    }
    entry.SendMessageUpwards();
    EXPECT_EQ(At("UISwitchRegin").Get<UISwitchRegin>()->curToChangeCountryCode, "NZ");
}

}  // namespace
}  // namespace app

/*
 * Drives the cash-out page, its form and the country popup against a scripted server. The answers
 * come from the fixture's info and countries, which a test changes before Serve or OpenCashOut
 * puts them in force; single paths can then be given refusals or other bodies. Results are read
 * from the window hierarchy, from toasts and from the requests that the script has recorded. The
 * tests lean on cells being reused between providers and on pictures arriving later than the
 * window that shows them. One plain test covers the colour reader on its own.
 */
#include "engine/store/Files.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/window/Screenshot.h"
#include "foundation/i18n/I18N.h"
#include "rewards/cashout/CountryCode.h"
#include "rewards/cashout/ServerPicture.h"
#include "rewards/cashout/UIRBWithdrawCash.h"
#include "rewards/cashout/UIWithdrawCashItem.h"
#include "rewards/cashout/UIWithdrawCashRootWithItems.h"
#include "rewards/regions/UISwitchRegin.h"
#include "server/api/Amounts.h"
#include "server/manager/DNGameManager.h"
#include "tests/app/support/CashFixture.h"

namespace app {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CashOut : public CashFixture {
protected:
    // Looks the cell up by its position among the children at every call, so the same index may
    // show another provider's item after a tab is tapped.
    static UIWithdrawCashItem& Cell(int index) {
        return *At("goContent_trans/" + std::to_string(index)).Get<UIWithdrawCashItem>();
    }
    // The recorded requests pile up over the whole test, so this holds only while no withdrawal
    // has been sent earlier in it.
    void ExpectRefusal(const char* key) {
        EXPECT_THAT(ToastsOf("tap btnWithdrawCash"), ElementsAre(I18N::GetValue(key))) << key;
        EXPECT_FALSE(Shown("UIRBWithdraw"));
        EXPECT_THAT(Posted(kObtainPath), IsEmpty());
    }
    // The items of the first provider, changed in place. There must be at least one provider, so
    // it cannot be used once the list of providers is cleared.
    std::vector<PaymentProviderItem>& items() { return info.paymentProviders[0].items; }
};

TEST_F(CashOut, ShowsTheServersBalancesAndPricesAndHandsTheBalanceToThePanel) {
    OpenCashOut();
    // The second cell shows the commission's arithmetic: 10000 coins and 50 of commission are
    // written as "10000+50" and add up to 10050. The first cell has no commission, so that line is
    // hidden.
    for (const auto& [path, text] :
         std::map<std::string, std::string>{{"rnBalanceCoin", "10500"},
                                            {"rnBalanceMoney", "BRL 10.5"},
                                            {"udAvailableAmount", "BRL 9.25"},
                                            {"udPendingAmount", "BRL 2"},
                                            {"switchCity", "BR/BRL"},
                                            {"countryGroup/1", "Acorn"},
                                            {"goContent_trans/0/txtValue", "BRL 1"},
                                            {"goContent_trans/0/txtLeftTip", "3/d"},
                                            {"goContent_trans/0/remainTimes", "(3/3)"},
                                            {"goContent_trans/1/coins", "10050"},
                                            {"goContent_trans/1/ConsumeCoins", "10000+50"},
                                            {"goContent_trans/1/commission", "Commission:1"}}) {
        EXPECT_EQ(TextAt("UIRBWithdrawCash/" + path), text);
    }
    EXPECT_FALSE(Shown("goContent_trans/0/commission"));
    EXPECT_NEAR(Cell(0).remainTimes->object().localPosition().y, -113, 0.01);
    EXPECT_NEAR(Cell(1).coins->object().parent()->localPosition().y, -124.7, 0.01);
    // With this server the note that the money is not real has to be absent, while the journey on
    // the local server expects it.
    EXPECT_FALSE(Shown("UIRBWithdrawCash/noRealMoney"));
    EXPECT_EQ(Preferences::GetInt("realWithdrawTip"), 1);

    // The board's panel must take over the page's balance after the close; the wait leaves it time
    // to show the final figure.
    Play("tap BtnClose; gone UIRBWithdrawCash; wait 2; expect RpInfoRoot 10500");
}

TEST_F(CashOut, ARefusedAnswerShowsOnlyItsNoticeAndTheNextTapTriesAgain) {
    LaunchOnScript();
    // The markup in the notice must come out as plain characters, not as bold text.
    remote.On(kInfoPath, Script::Refusal("5000", "<b>Busy</b>"));
    EXPECT_THAT(ToastsOf("tap RpInfoRoot/btnWithdraw"), ElementsAre("<b>Busy</b>"));
    EXPECT_THAT(OpenWindows(), ElementsAre("UIGameMain"));
    // Opening again succeeds only if the refusal left nothing behind that blocks the button.
    OpenCashOut();
}

TEST_F(CashOut, ABalanceThatCannotBeRealIsRefusedAndTheBalancesStay) {
    LaunchOnScript();
    const auto balances = [] {
        return std::pair(DNDataManager::Instance().udCoin(), DNDataManager::Instance().udAmount());
    };
    const auto before = balances();
    // One impossible amount condemns the whole answer: the page does not open, and the coins that
    // came with it are not taken over either.
    info.udAmount = -0.6f;
    Serve();
    Play("tap RpInfoRoot/btnWithdraw; wait 1");
    EXPECT_THAT(OpenWindows(), ElementsAre("UIGameMain"));
    EXPECT_EQ(balances(), before);
    info.udAmount = 10.5f;
    OpenCashOut();
    Play("expect UIRBWithdrawCash/rnBalanceMoney BRL 10.5");
}

TEST_F(CashOut, EachRefusalShowsItsToastAndSendsNothing) {
    // A count below zero must be treated like a used-up one. Before any tap the refusal is about
    // the missing choice, after the tap about the count.
    items()[0].remainTimes = -1;
    OpenCashOut();
    ExpectRefusal("Withdrawal_items");
    Play("tap goContent_trans/0");
    ExpectRefusal("withdraw_count");
    // The balance covers the amount, but not its commission too.
    Play("tap goContent_trans/1; expect curAmount 10");
    // The amount of 10 and the commission of 1 make 11, more than the balance of 10.5, although
    // the 10050 coins would fit into the 10500.
    ExpectRefusal("no_coins");

    Play("tap goContent_trans/2");
    // Nothing, a fraction, a word, zero, a negative number, and 2147483648, which is one more than
    // a signed 32-bit integer can hold.
    for (const char* amount : {"", "1.5", "two", "0", "-3", "2147483648"}) {
        SCOPED_TRACE(amount);
        Fill("customWithdrawalAmountInput", amount);
        ExpectRefusal("custom_amount_invalid");
    }
}

TEST_F(CashOut, AnotherProviderReusesTheCellsAndKeepsNoChoice) {
    items()[0].remainTimes = 0;
    OpenCashOut();
    Play("tap goContent_trans/0");
    // Tapping a used-up amount neither chooses it nor changes its ink, so the refusal is still the
    // one for a missing choice.
    EXPECT_EQ(Cell(0).txtValue->color(), AmountInk::kUsedUp);
    ExpectRefusal("Withdrawal_items");

    // The chosen cell is one that the other provider hides.
    Play("tap goContent_trans/1");
    EXPECT_EQ(Cell(1).txtValue->color(), UIWithdrawCashItem::kChosenInk);
    Play("tap countryGroup/1; wait 0.2");
    // The second provider has a single item, so the chosen cell is now hidden. A choice that
    // survived the change would get past the next refusal.
    EXPECT_EQ(ActiveChildren("goContent_trans"), 1);
    EXPECT_TRUE(Shown("countryGroup/1/select") && !Shown("countryGroup/0/select"));
    ExpectRefusal("Withdrawal_items");

    Play("tap goContent_trans/0; expect curAmount 5; tap countryGroup/0; wait 0.2");
    // childCount includes hidden children, so three means that going back and forth has created no
    // further cells.
    EXPECT_EQ(At("goContent_trans").childCount(), 3);
    // The same cell was chosen a moment ago for the other provider's item; its ink must now follow
    // the used-up item again.
    EXPECT_EQ(Cell(0).txtValue->color(), AmountInk::kUsedUp);
}

TEST_F(CashOut, TabsAndFormShowEachProvidersOwnLogoAndThePageItsFlag) {
    // The start-up has cached the first logo alone, and with it an entry for the country that has no flag.
    OpenCashOut();
    const Sprite kite = ServerPicture::CachedLogo(info.paymentProviders[0].logoUrl, "BR");
    ASSERT_TRUE(kite);
    EXPECT_TRUE(SpriteAt("iconCountry"));
    OpenForm(1, 0);

    const Sprite acorn = ServerPicture::CachedLogo(info.paymentProviders[1].logoUrl, "BR");
    // Both logos must have loaded and be different, or the comparisons below could not tell one
    // provider from the other.
    EXPECT_TRUE(acorn && acorn != kite);
    EXPECT_EQ(SpriteAt("countryGroup/0/icon"), kite);
    EXPECT_EQ(SpriteAt("countryGroup/1/icon"), acorn);
    EXPECT_EQ(SpriteAt("UIRBWithdraw/provider/0"), acorn);
}

TEST_F(CashOut, ALateLogoDoesNotReplaceTheOneAskedForAfterIt) {
    OpenCashOut();
    auto& picture = *At("countryGroup/0/icon").Get<ServerPicture>();
    // The first request still has to download its picture, while the second asks for a logo that
    // is already cached. The download therefore ends last and must not overwrite the newer
    // request; the wait gives it time to try.
    picture.ShowLogo(Picture("providers/moon"), "BR");
    picture.ShowLogo(info.paymentProviders[0].logoUrl, "BR");
    Play("wait 0.2");
    EXPECT_EQ(SpriteAt("countryGroup/0/icon"), ServerPicture::CachedLogo(info.paymentProviders[0].logoUrl, "BR"));
}

// The parameter is the height of the screen; the width stays at 1080.
class CashOutOnAScreen : public CashOut, public testing::WithParamInterface<int> {};

TEST_P(CashOutOnAScreen, TheLongestFiguresOfAnAmountStayWholeAndReadableInEveryLanguage) {
    // The largest figures that an answer may bring.
    constexpr int kMost = static_cast<int>(server::kMostAmount);
    // Has to be set before OpenCashOut, which launches the game with these options.
    options.size = {1080, GetParam()};
    // The right side is built in full before it is assigned, so the flag and the providers can be
    // carried over from the old value.
    info = {1'500'000, 1'500'000, 1'500'000, kMost, "ID", "IDR", info.nationalFlagUrl, info.paymentProviders};
    for (PaymentProviderItem& item : items()) {
        // The id and type are kept so that the cells remain the same kinds of item; only their
        // figures grow.
        item = {.id = item.id,
                .amount = 1'500'000,
                .coin = kMost,
                .currencyCode = "IDR",
                .remainTimes = 10,
                .allTimes = 10,
                .commissionAmount = 30'000.5f,
                .commissionCoin = kMost,
                .commissionSwitch = 1,
                .type = item.type};
    }
    OpenCashOut();
    for (const char* language : {"EN", "ZH", "ID", "PT", "RU"}) {
        I18N::Instance().setLanguage(language);
        Play("wait 0.1");
        EXPECT_THAT(TextFaults(), IsEmpty()) << language;
    }
    // 16777216 is 2 to the power of 24, the end of the range in which a float holds every whole
    // number, so the figure must appear exact and without shortening.
    EXPECT_EQ(TextAt("goContent_trans/0/ConsumeCoins"), "16777216+16777216");
    EXPECT_EQ(TextAt("goContent_trans/0/commission"), "Commission:30000.5");
}

// At a width of 1080 these are the proportions 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Heights, CashOutOnAScreen, testing::Values(1920, 2400));

TEST_F(CashOut, StaysUsableWithoutItemsOrProviders) {
    OpenCashOut();
    items().clear();
    // The first round has providers but no items in the first one, the second has no providers at
    // all. The page was filled once before, so leftover cells and tabs would show up in the
    // counts.
    for (int round = 0; round < 2; ++round) {
        Play("tap goContent; tap BtnClose; gone UIRBWithdrawCash");
        OpenCashOut();
        EXPECT_EQ(ActiveChildren("goContent_trans"), 0);
        EXPECT_EQ(ActiveChildren("countryGroup"), std::ssize(info.paymentProviders));
        EXPECT_TRUE(Shown("UIRBWithdrawCash/emptyHint"));
        ExpectRefusal("Withdrawal_items");
        info.paymentProviders.clear();
    }
    Play("tap btnSwitch; until UISwitchRegin; wait 0.5; tap UISwitchRegin/btnClose; gone UISwitchRegin");
    Play("tap BtnClose; gone UIRBWithdrawCash");
}

TEST_F(CashOut, LongNamesMarkupAndBadPicturesLeaveEveryWindowUsable) {
    const std::string markup = "<size=900>X</size>";
    // Combines markup that would blow up the text if obeyed with 600 wide letters that cannot fit
    // on any line.
    const std::string endless = markup + std::string(600, 'W');
    LaunchOnScript();
    Screenshot::Take({1000, 1000}).Save(folder.path() / "huge.png");
    remote.On("/huge.png", Script::Answer{.body = ReadWholeFile(folder.path() / "huge.png").value()});
    remote.On("/broken.png", Script::Answer{.body = "no picture"});

    // The reference stays valid because the list of providers is not resized in this test.
    PaymentProviders& provider = info.paymentProviders[0];
    provider.name = provider.inputParams.accountNo.displayText = endless;
    provider.inputParams.document.documentType[0].showName = endless;
    provider.logoUrl = info.nationalFlagUrl = remote.address() + "/huge.png";
    info.currencyCode = items()[0].currencyCode = endless;
    info.paymentProviders[1].logoUrl = remote.address() + "/broken.png";
    countries.detail[0] = {std::vector(40, provider.logoUrl), "BR", endless, provider.logoUrl};
    countries.detail[1] = {{remote.address() + "/missing.png"}, "ID", markup, ""};
    OpenCashOut();

    // The loaded sprite is larger than 500, which proves that the big picture really arrived; on
    // the screen it must still be kept below 100.
    EXPECT_GT(SpriteAt("countryGroup/0/icon").size().x, 500);
    for (const char* path : {"countryGroup/0/icon", "iconCountry"}) {
        EXPECT_LT(At(path).Get<RectTransform>()->screenBounds().size.x, 100) << path;
    }
    // A body that is no picture leaves the placeholder in place.
    EXPECT_TRUE(Shown("countryGroup/1/placeholder"));
    for (const char* path : {"countryGroup/0/countryTxt", "goContent_trans/0/txtValue", "udPendingAmount"}) {
        // The texts begin with the tag itself, so the markup is displayed and not interpreted.
        EXPECT_THAT(TextAt(path), testing::StartsWith("<size")) << path;
    }

    OpenForm(0, 0);
    // The form must stay operable: the dropdown opens and takes a choice, and the input and the
    // send button can still be reached.
    Play("expect payName <size; expect dropdown <size; tap dropdown; wait 0.2; tap dropdown/Item1; tap accountNo");
    Play("tap btnSend; tap UIRBWithdraw/btnClose; gone UIRBWithdraw");
    Play("tap btnSwitch; until UISwitchRegin; wait 0.5; tap UISwitchRegin/content/1");
    EXPECT_THAT(VisibleTexts(), Contains(markup + "/ID"));
    Play("tap UISwitchRegin/btnClose; gone UISwitchRegin; tap BtnClose; gone UIRBWithdrawCash");
}

TEST_F(CashOut, ReopensAtItsFirstTabAndAmountWhereTheTutorialPoints) {
    // Thirty amounts and six tabs make both lists longer than their views, so there is something
    // to scroll.
    items().resize(30, Item(9, 20));
    info.paymentProviders.resize(6, info.paymentProviders[1]);
    OpenCashOut();
    // Both lists are left at their far ends with the last amount chosen, the state that must not
    // survive the close.
    At("goContent_trans").GetAbove<ScrollView>()->SetVerticalNormalizedPosition(0);
    At("countryGroup").GetAbove<ScrollView>()->SetHorizontalNormalizedPosition(1);
    Play("wait 0.1; tap goContent_trans/29; tap BtnClose; gone UIRBWithdrawCash");
    // Turns the tutorial on again. Its taps land on the right spot only if the lists are back at
    // their start.
    DNDataManager::Instance().SetIsTutorial_WithDraw(false);
    OpenCashOut();
    Play("tap goCur; tap withdrawBtn; until UIRBWithdraw; wait 0.5; tap UIRBWithdraw/btnClose; gone UIRBWithdraw");
    Play("tap countryGroup/0; wait 0.2; tap goContent_trans/0");
}

TEST_F(CashOut, TellsItsOpenerOfEachGoodAnswerAndOfTheClose) {
    OpenCashOut();
    auto& window = *At("UIRBWithdrawCash").Get<UIRBWithdrawCash>();
    std::string heard;
    // Opens the window that is already open once more, now with callbacks: the first is for the
    // close, the second for a good answer.
    window.Open([&] { heard += "closed;"; }, [&] { heard += "loaded;"; });
    Play("wait 0.5; tap goContent_trans/1");
    const auto& page = *window.uIWithdrawCashRootWithItems;
    EXPECT_EQ(page.GetSelectWithDrawPaymentProvidersData().name, "Kite");
    EXPECT_EQ(page.GetSelectWithDrawPaymentProviderItemData().id, 2);
    // Recolouring by hand must follow the choice: the cell that was not tapped gets the offered
    // ink, the tapped one white.
    for (const int cell : {0, 1}) Cell(cell).RefrshColor();
    EXPECT_EQ(Cell(0).txtValue->color(), AmountInk::kOffered);
    EXPECT_EQ(Cell(1).txtValue->color(), kWhite);

    // The refused reload must neither report "loaded" a second time nor drop the chosen amount of
    // 10, so only the close is added to what was heard.
    remote.On(kInfoPath, Script::Refusal("5000"));
    window.ChangeCountryRefresh();
    Play("wait 0.2; expect curAmount 10; tap BtnClose; gone UIRBWithdrawCash");
    EXPECT_EQ(heard, "loaded;closed;");
}

TEST_F(CashOut, ATabsOwnDownloadIsKeptUnlessItFails) {
    OpenCashOut();
    // The first address delivers a picture, the second does not exist. After either, the cache
    // holds exactly the one sprite that the tab shows, so a failure adds no entry and leaves the
    // icon alone.
    for (const std::string& address : {Picture("providers/moon"), remote.address() + "/missing.png"}) {
        At("countryGroup/0").Get<CountryCode>()->LoadLoadCountryIcon(address);
        Play("wait 0.1");
        EXPECT_THAT(DNGameManager::I->CacheCountryTexture, ElementsAre(SpriteAt("countryGroup/0/icon")));
    }
}

TEST(HtmlToColor, ReadsSixDigitsAndGivesGreyForAnythingElse) {
    EXPECT_EQ(UIRBWithdrawCash::htmlToColor("#E98a04"), Color::Rgb(0xE98A04));
    // In turn: empty, without the hash sign, with too few digits, and with a letter that is no
    // hexadecimal digit. Lower-case digits are accepted, as the check above shows.
    for (const char* other : {"", "E98004", "#E980", "#E9800G"}) {
        EXPECT_EQ(UIRBWithdrawCash::htmlToColor(other), (Color{0.705f, 0.705f, 0.705f, 1})) << other;
    }
}

class RegionSwitch : public CashFixture {
protected:
    // Needs the cash-out page to be open, since btnSwitch is on it.
    void OpenPopup() { Play("tap btnSwitch; until UISwitchRegin; wait 0.5"); }
    static bool Chosen(int entry) { return Shown(fmt::format("UISwitchRegin/content/{}/select", entry)); }
};

TEST_F(RegionSwitch, ARefusalKeepsTheChoiceAndASecondPressSendsNothing) {
    OpenCashOut();
    OpenPopup();
    EXPECT_TRUE(Chosen(0));
    EXPECT_EQ(ActiveChildren("UISwitchRegin/content/0/goCountryItem"), 2);
    EXPECT_TRUE(SpriteAt("UISwitchRegin/content/1/goCountryItem/0"));

    // The answers are given out in order: the first confirmation is refused, the next one
    // accepted.
    remote.On(kChangePath, {Script::Refusal("5000", "Not now"), Script::Good("{}")});
    EXPECT_THAT(ToastsOf("tap UISwitchRegin/content/1; tap btnConfirm"), ElementsAre("Not now"));
    EXPECT_TRUE(Chosen(1) && !Chosen(0));

    const std::size_t loads = remote.requests(kInfoPath).size();
    // Both clicks come without a frame between them, so the second arrives before the answer to
    // the first.
    for (int press = 0; press < 2; ++press) At("btnConfirm").Get<Button>()->Click();
    Play("gone UISwitchRegin");
    // One request was refused and one accepted, which makes two; the second click would have added
    // a third. The size is asserted because the next line reads index 1.
    ASSERT_EQ(Posted(kChangePath).size(), 2);
    EXPECT_EQ(Posted(kChangePath)[1]["countryCode"].AsText(), "ID");
    EXPECT_EQ(remote.requests(kInfoPath).size(), loads + 1);
}

TEST_F(RegionSwitch, ReopensOnTheAccountsCountryWithoutTheEntriesThatHaveGone) {
    OpenCashOut();
    OpenPopup();
    // Chooses the third entry without confirming it, and that entry is then removed from the list.
    // The popup must forget the choice and not point at a place that no longer exists.
    Play("tap UISwitchRegin/content/2; tap UISwitchRegin/btnClose; gone UISwitchRegin");
    countries.detail.pop_back();
    Serve();
    Play("tap countryGroup/0; wait 0.2");
    OpenPopup();
    EXPECT_EQ(ActiveChildren("UISwitchRegin/content"), 2);
    Play("tap btnConfirm; gone UISwitchRegin");
    // Confirming without another tap sends the account's own country, not the abandoned choice.
    EXPECT_EQ(Posted(kChangePath).at(0)["countryCode"].AsText(), "BR");
}

TEST_F(RegionSwitch, CollectsGoodAnswersUntilItsTokenFiresOrItIsOpenedAgain) {
    OpenCashOut();
    OpenPopup();
    auto& popup = *At("UISwitchRegin").Get<UISwitchRegin>();
    const Ref<Object> shortLived = Object::Create("token");
    // The object passed along acts as the token of the request: once it is destroyed, the answer
    // is dropped. One token lives on, the other is gone before any answer can arrive, so one of
    // two answers is collected.
    popup.GetWithdrawalInfoResponseData(popup.object());
    popup.GetWithdrawalInfoResponseData(shortLived);
    shortLived->DestroyNow();
    Play("wait 0.2");
    EXPECT_EQ(popup.withdrawalInfoResponseDatas.size(), 1);
    popup.Init(countries, "BR");
    EXPECT_THAT(popup.withdrawalInfoResponseDatas, IsEmpty());
}

TEST_F(RegionSwitch, LoadsTheListItselfIfTheSilentFetchFailed) {
    Serve();
    // Comes after Serve, which would otherwise put the good list back. For the same reason the
    // page is opened by hand here and not through OpenCashOut.
    remote.On(kCountriesPath, Script::Refusal("5000", "No list"));
    LaunchOnScript();
    // The fetch in the background fails without a toast; only the tap on btnSwitch, where the
    // player waits for the list, shows the notice.
    EXPECT_THAT(ToastsOf("tap RpInfoRoot/btnWithdraw; wait 0.5"), IsEmpty());
    EXPECT_THAT(ToastsOf("tap btnSwitch"), ElementsAre("No list"));
    EXPECT_THAT(OpenWindows(), Not(Contains("UISwitchRegin")));

    Serve();
    const std::size_t asked = remote.requests(kCountriesPath).size();
    // While the first request is under way a second press must not start another, so the count
    // rises by exactly one.
    for (int press = 0; press < 2; ++press) At("btnSwitch").Get<Button>()->Click();
    Play("until UISwitchRegin; wait 0.5");
    EXPECT_EQ(remote.requests(kCountriesPath).size(), asked + 1);
    EXPECT_TRUE(SpriteAt("UISwitchRegin/content/1/iconCountry"));
    EXPECT_TRUE(SpriteAt("UISwitchRegin/content/1/goCountryItem/0"));
}

}  // namespace
}  // namespace app

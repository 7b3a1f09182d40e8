/*
 * Opens the product popup from the board and checks its cells, its icons, the addresses it opens
 * and how it copes with bad data. The products come from the list loaded at start-up or, when that
 * is empty, from the popup's own request, so most tests prepare startUpList() before the first
 * Open. Icons are looked up by product title in DNGameManager's proList. Opened addresses are read
 * back from the driver, in the order of the taps.
 */
#include "ads/rules/AdConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18N.h"
#include "rewards/referral/UIPopProductReferral.h"
#include "server/account/DNDataManager.h"
#include "server/config/ServerSettings.h"
#include "tests/app/support/GameFixture.h"
#include "tests/server/support/ServerFixture.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Referral : public GameFixture {
protected:
    void Open() { Play("tap btnMoreGame; until UIPopProductReferral; wait 0.5"); }
    void Close() { Play("tap UIPopProductReferral/btnClose; gone UIPopProductReferral"); }

    /// The big bar first.
    static std::vector<Ref<CellReferralBar>> Cells() {
        return At("UIPopProductReferral").GetAllBelow<CellReferralBar>();
    }
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& cell : Cells()) titles.push_back(cell->name->text());
        return titles;
    }
    // A reference, so that tests can edit the list or reset it in place. Edits count only until
    // the popup has first seen the list.
    static std::optional<ProductReferralListData>& startUpList() { return DNGameManager::I->productDataList; }
};

TEST_F(Referral, ShowsTheProductsWithTheirIconsAndOpensOne) {
    LaunchToBoard();
    Open();
    Close();
    // The list that the popup saw first is the one it keeps.
    startUpList()->products.pop_back();
    Open();
    EXPECT_THAT(Titles(), ElementsAre("Berry Blocks", "Puffer Pop", "Tiny Rocket", "Honey Hive"));
    for (const auto& cell : Cells()) EXPECT_EQ(cell->icon->sprite(), DNGameManager::I->proList.at(cell->name->text()));

    // The big bar is the first product and content holds the rest from 0, so content/2 is the
    // fourth, Honey Hive.
    Play("tap bigBar/btnOpen; tap UIPopProductReferral/content/2/btnOpen");
    EXPECT_THAT(driver().opened(), ElementsAre("https://example.org/berry-blocks", "https://example.org/honey-hive"));
    // The language changes while the popup is open, so its texts have to follow without being
    // opened again.
    for (const char* language : {"EN", "ZH", "ID", "PT", "RU"}) {
        I18N::Instance().setLanguage(language);
        Play("wait 0.1");
        EXPECT_THAT(TextFaults(), IsEmpty()) << language;
    }
}

TEST_F(Referral, TheDescriptionsComeInTheDevicesLanguageAndFitInEach) {
    LaunchToBoard();
    const std::pair<const char*, const char*> languages[] = {
        {"EN", "en"}, {"ZH", "zh"}, {"ID", "id"}, {"PT", "pt"}, {"RU", "ru"}};
    // Equal descriptions collapse in the set, so reaching the number of languages proves that each
    // one differs.
    std::set<std::string> descriptions;
    for (const auto& [language, device] : languages) {
        I18N::Instance().setLanguage(language);
        // Set apart from the language of the interface: this is the one that the descriptions are
        // expected in.
        DNDataManager::Instance().deviceInfo->language = device;
        // Without a list from the start-up, the popup asks for its own.
        startUpList().reset();
        Open();
        EXPECT_THAT(TextFaults(), IsEmpty()) << language;
        descriptions.insert(Cells().back()->description->text());
        Close();
    }
    EXPECT_EQ(descriptions.size(), std::size(languages));
}

TEST_F(Referral, DownloadsEveryIconAgainOnlyWhileOneIsMissing) {
    LaunchToBoard();
    Open();
    const auto downloadsOnOpening = [&] {
        Close();
        // Created after Close and gone when the lambda returns, so it counts the lines of a single
        // opening.
        const engine::test::LogCapture log;
        Open();
        return std::ranges::count_if(log.lines(),
                                     [](const std::string& line) { return line.starts_with("product url"); });
    };
    EXPECT_EQ(downloadsOnOpening(), 0);
    DNGameManager::I->proList.erase("Puffer Pop");
    // One missing icon brings all four downloads, not just its own.
    EXPECT_EQ(downloadsOnOpening(), 4);
}

TEST_F(Referral, OpensTheAddressOnlyAfterAnAdWatchedToItsEnd) {
    LaunchToBoard();
    Open();
    // Starts at 1 so that a reset to 0 can be told from an untouched count. The ad closed early
    // must leave it at 1, and the one watched to its end must clear it.
    AdConfig::Instance().SetPassLvNotShowADNum(1);
    Play("tap bigBar/btnAd; until StandInAd; wait 0.5; tap StandInAd/btnClose; wait 3");
    EXPECT_THAT(driver().opened(), IsEmpty());
    EXPECT_EQ(AdConfig::Instance().PassLvNotShowADNum(), 1);

    Play("tap bigBar/btnAd; until StandInAd; wait 5.5; tap StandInAd/btnClose");
    // The bag is collected first, because the address is opened only when the bag has closed.
    Play("until UIRBGainRedBag/closeBtn; wait 1; tap UIRBGainRedBag/closeBtn; gone UIRBGainRedBag; wait 0.2");
    EXPECT_THAT(driver().opened(), ElementsAre("https://example.org/berry-blocks"));
    EXPECT_EQ(AdConfig::Instance().PassLvNotShowADNum(), 0);
}

TEST_F(Referral, AsksTheServerItselfAndKeepsItsProductsThroughFailures) {
    engine::test::LoopbackServer remote;
    // One answer for each of the four openings, in this order: a refusal before any products are
    // known, two products, an empty list and another refusal. The last two must not displace One
    // and Two.
    remote.On("/common/productReferral/get",
              {ServerFixture::Refusal("5000", "<b>Busy</b>"),
               ServerFixture::Good(R"({"products": [{"title": "One"}, {"title": "Two"}]})"),
               ServerFixture::Good(R"({"products": []})"), ServerFixture::Refusal("5000")});
    LaunchToBoard();
    startUpList().reset();
    // Changed only after the launch, so the start-up does not use up any of the scripted answers.
    ServerSettings::Current().baseUrl = remote.address();
    ServerSettings::Current().aesKey = ServerFixture::kAesKey;

    Open();
    // The server's message appears with its tags as plain text, next to the notice that there are
    // no products.
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({std::string("<b>Busy</b>"), I18N::GetValue("referral_none")}));
    EXPECT_FALSE(Shown("UIPopProductReferral/btnOpen"));
    for (int opening = 0; opening < 3; ++opening) {
        Close();
        Open();
        EXPECT_THAT(Titles(), ElementsAre("One", "Two")) << opening;
    }
    // The popup keeps the products it fetched to itself and does not fill the start-up list.
    EXPECT_FALSE(startUpList());
}

TEST_F(Referral, ACellKeepsItsPictureWhenItsOwnDownloadFails) {
    LaunchToBoard();
    Open();
    CellReferralBar& bar = *Cells().front();
    std::vector<Sprite> results;
    for (const char* flaw : {"", ".missing"}) {
        bar.LoadLoadCountryIcon(startUpList()->products[1].iconUrl + flaw, "BR", [&](bool success, Sprite sprite) {
            // The first call finds no results and must succeed; the second finds one and must
            // fail. The wait in each round keeps the two answers in that order.
            EXPECT_EQ(success, results.empty());
            results.push_back(sprite);
        });
        Play("wait 0.1");
    }
    // The first sprite is still the one on the bar after the failed download, which hands its
    // callback an empty sprite.
    EXPECT_THAT(results, ElementsAre(bar.icon->sprite(), Sprite()));
}

TEST_F(Referral, StaysUsableWithHostileProducts) {
    engine::test::LoopbackServer remote;
    remote.On("/broken.png", engine::test::LoopbackServer::Answer{.body = "not a picture"});
    LaunchToBoard();
    auto& products = startUpList()->products;
    products.assign(40, {.title = std::string(600, 'W'),
                         .iconUrl = remote.address() + "/missing.png",
                         .downloadUrl = "https://example.org/long",
                         .desc = std::string(5000, 'M')});
    // Filled in before the first Open, since the popup keeps the list it sees then.
    products[0] = {.title = "<size=400>Big</size>",
                   .iconUrl = remote.address() + "/broken.png",
                   .downloadUrl = "file:///etc/passwd",
                   .desc = "<color=red>Red</color>"};

    Open();
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({products[0].title, products[0].desc}));
    EXPECT_TRUE(Cells().front()->icon->sprite()) << "the placeholder stays";
    // Both buttons are tapped, but only the https address of content/0, which is products[1], is
    // opened. The file address of the big bar is not.
    Play("tap bigBar/btnOpen; tap UIPopProductReferral/content/0/btnOpen");
    EXPECT_THAT(driver().opened(), ElementsAre("https://example.org/long"));
    Close();
}

}  // namespace
}  // namespace app

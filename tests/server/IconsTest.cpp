/*
 * Drives the manager's loading of flags, payment logos and product pictures from a scripted
 * server, and checks what lands in spList and proList. A test starts loads, calls Settle() to let
 * them finish, then reads the widths collected by the fixture's callback and the entries in the
 * two maps. Loads of the two-pixel pictures report a width of 2, refused ones 0.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/crypto/Crypto.h"
#include "tests/server/support/ServerFixture.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Black PNG files, one pixel high.
constexpr const char* kTwoPixels =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAAAAADRSSBWAAAAC0lEQVR42mNgYAAAAAMAASsJTYQAAAAASUVORK5CYII=";
constexpr const char* kTwentyThousandPixels =
    "iVBORw0KGgoAAAANSUhEUgAATiAAAAABCAAAAAAe38FSAAAAKklEQVR42u3BMQEAAADCoPVPbQ0PoAAAAAAAAAAAAAAAAAAAAAAAAAC4ME4hAAGT4l"
    "qRAAAAAElFTkSuQmCC";

// Black, two pixels by one.
constexpr const char* kJpeg =
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAP//////////////////////////////////////////////////////////////////////////"
    "////////////wAALCAABAAIBAREA/8QAFAABAAAAAAAAAAAAAAAAAAAAA//EABQQAQAAAAAAAAAAAAAAAAAAAAD/2gAIAQEAAD8AN//Z";

class Icons : public ServerFixture {
protected:
    // The answer stays in force until a test replaces it, so another picture can be put behind the
    // same address.
    Icons() { remote.On("/icon", Answer{.body = FromBase64(kTwoPixels)}); }

    std::string icon = remote.address() + "/icon";
    std::vector<float> widths;
    // The flag and the sprite must agree: a failed load hands over an empty sprite, noted as width
    // 0. The lambda captures this, so loads have to finish while the fixture still exists.
    DNGameManager::IconCallback note = [this](bool success, const Sprite& sprite) {
        EXPECT_EQ(success, static_cast<bool>(sprite));
        widths.push_back(sprite.size().x);
    };
};

TEST_F(Icons, ACountryKeepsEachLogoOnceBesideItsFlag) {
    manager->StartLoadCountryIconPay(icon, "BR", note);
    manager->StartLoadCountryIconPay(icon, "BR", note);
    // The query makes this a second address, though the server answers it from the same path. It
    // has no callback and adds nothing to widths.
    manager->StartLoadCountryIconPay(icon + "?other", "BR");
    Settle();
    EXPECT_FALSE(manager->spList.at("BR").sprite);
    remote.On("/icon", Answer{.body = FromBase64(kJpeg)});
    manager->StartLoadCountryIcon(icon, "BR", note);
    Settle();
    EXPECT_THAT(widths, ElementsAre(2, 2, 2));
    EXPECT_TRUE(manager->spList.at("BR").sprite);
    // Three payment loads leave two entries, because the repeated address is kept once; its
    // callback was still answered.
    EXPECT_THAT(manager->spList.at("BR").spritePay, SizeIs(2));
}

TEST_F(Icons, TheStartUpLoadsTheFirstLogoAndTheProductsWithoutTheToken) {
    remote.On("/withdrawal/info",
              Good(fmt::format(R"({{"countryCode":"ID","paymentProviders":[{{"logoUrl":"{}"}},{{}}]}})", icon)));
    // Answers in a list are used in turn: the launch gets one product, the later
    // GetProductReferral() an empty object, after which one product is still expected.
    remote.On("/common/productReferral/get",
              {Good(fmt::format(R"({{"products":[{{"title":"Fox","iconUrl":"{}"}}]}})", icon)), Good("{}")});
    Launch();
    EXPECT_THAT(manager->spList.at("ID").spritePay, SizeIs(1));
    EXPECT_FALSE(remote.requests("/icon").at(0).headers.contains("access_token"));

    const Sprite first = manager->proList.at("Fox");
    manager->StartLoadProductIcon(icon, "Fox");
    manager->GetProductReferral();
    Settle();
    EXPECT_NE(manager->proList.at("Fox"), first);
    EXPECT_THAT(manager->productDataList->products, SizeIs(1));
}

TEST_F(Icons, WhatIsNoSensiblePictureFromTheWebIsRefused) {
    remote.On("/svg", Answer{.body = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)"});
    remote.On("/wide", Answer{.body = FromBase64(kTwentyThousandPixels)});
    remote.On("/endless", Answer{.manner = Answer::Manner::Endless});
    // Four loads here and two below make six callbacks, so even the answer without an end has to
    // lead to a refusal.
    for (const char* path : {"/svg", "/wide", "/endless", "/missing"}) {
        manager->StartLoadCountryIcon(remote.address() + path, "BR", note);
    }
    manager->StartLoadCountryIconPay("file:///etc/passwd", "BR", note);
    manager->StartLoadProductIcon("$$$", "Fox", note);
    Settle();
    EXPECT_THAT(widths, ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(manager->spList.empty() && manager->proList.empty());
}

}  // namespace
}  // namespace server

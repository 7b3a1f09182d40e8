/*
 * Tests LocalApi by calling Answer directly, without a network. Request seals the device record
 * and the body with the shared key, Send opens the sealed answer, and the helpers for claims,
 * coins and withdrawals are built on these two. The fixture sets a virtual wall clock, starts the
 * api on a temporary folder and logs in, and later requests carry that token. Restart builds a new
 * api on the same folder, so what a test still finds afterwards was read from disk.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/crypto/Crypto.h"
#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"
#include "standins/localserver/LocalApi.h"

namespace standins {
namespace {

using Members = JsonValue::Members;

constexpr const char* kKey = "Vq3TnEw7FsaXm2JdKpYcHb==";

// Walks depth first and keeps the order of the members, so that the texts of two languages can be
// compared place by place.
void GatherShown(const JsonValue& value, std::vector<std::string>& said) {
    if (value.IsList()) {
        for (const JsonValue& each : value.items()) GatherShown(each, said);
    }
    if (!value.IsObject()) return;
    for (const auto& [name, member] : value.members()) {
        if (name == "displayText" || name == "showName" || name == "desc") said.push_back(member.AsText());
        GatherShown(member, said);
    }
}

class LocalApiTest : public testing::Test {
protected:
    // The clock comes first, so that the api and the login start at the virtual time. The login
    // itself goes out with an empty token.
    LocalApiTest() {
        Clock::UseVirtualWallClock(1'780'000'000'000);
        Restart();
        token = Call("POST", "/user/login")["data"]["accessToken"].AsText();
    }

    void Restart() {
        api.emplace(LocalServerConfig{kKey, "salt", "org.example.game", folder.path()}, "http://pictures/");
    }

    LocalApi::Request Request(std::string method, std::string path, const JsonValue& body = {},
                              const std::string& salt = "salt") const {
        // The signature is the MD5 of the bundle, the protocol, vn, ts and the salt in a row: "b",
        // "1.0.0", "2" and "7" make "b1.0.027". A change to one of these fields has to be made in
        // that text too.
        JsonValue device =
            Members{{"bundle", "b"}, {"vn", "2"}, {"ts", 7}, {"locale", "en_US"}, {"vs", Md5Hex("b1.0.027" + salt)}};
        if (!language.IsNull()) device.Set("language", language);
        // The device record is in the URL-safe form of Base64 because it travels as a query
        // parameter, where a plus sign would be read as a space.
        return {std::move(method),
                std::move(path),
                "1.0.0",
                "org.example.game",
                ToBase64(AesEcbEncrypt(device.ToText(), kKey), Base64Form::UrlSafe),
                token,
                body.IsNull() ? "" : ToBase64(AesEcbEncrypt(body.ToText(), kKey))};
    }
    JsonValue Send(const LocalApi::Request& request) {
        return JsonValue::Parse(AesEcbDecrypt(FromBase64(api->Answer(request).value()), kKey));
    }
    JsonValue Call(std::string method, std::string path, const JsonValue& body = {}) {
        return Send(Request(std::move(method), std::move(path), body));
    }

    // The number of the ad serves as its time and its identity: the same number is a repeated
    // claim, and a lower one is an ad that began earlier.
    JsonValue Claim(int ad) {
        return Call("POST", "/reward/imp", Members{{"scene", "COMMON"}, {"auid", "u"}, {"pbTs", ad}});
    }
    std::int64_t Coins() { return Call("GET", "/user/info")["data"]["udCoin"].AsInteger(); }
    // The form is complete as it stands, so a test passes just the fields it wants to differ.
    std::string Withdraw(const JsonValue& changes = Members{}) {
        JsonValue form = Members{{"withdrawalType", 1},      {"accountNo", "5551234"},    {"fullName", "Ana Lima"},
                                 {"documentType", "TAX_ID"}, {"documentId", "9988776"},   {"customWithdrawalAmount", 0},
                                 {"paymentProviderId", 11},  {"paymentProviderItemId", 1}};
        form.Merge(changes);
        return Call("POST", "/withdrawal/obtain", form)["code"].AsText();
    }
    std::size_t Records(int status) {
        return Call("POST", "/withdrawal/record", Members{{"status", status}})["data"]["record"].items().size();
    }

    /// Every text that the player reads of the server's: the hints and documents of each country's forms, the
    /// products' descriptions and a notice.
    std::vector<std::string> Said() {
        // Each round sets its own country first, so the result does not depend on the one an
        // earlier call left behind.
        std::vector<std::string> said;
        const auto gather = [&](const JsonValue& value) { GatherShown(value, said); };
        for (const char* country : {"BR", "ID", "RU"}) {
            Call("POST", "/user/changeCountry", Members{{"countryCode", country}});
            gather(Call("GET", "/withdrawal/info")["data"]["paymentProviders"]);
        }
        gather(Call("GET", "/common/productReferral/get")["data"]);
        // A country that is refused, asked for because its answer carries a notice.
        said.push_back(Call("POST", "/user/changeCountry", Members{{"countryCode", "XX"}})["notice"]["msg"].AsText());
        return said;
    }

    TempFolder folder;
    std::optional<LocalApi> api;
    std::string token;
    /// The device record's, if any.
    JsonValue language;
};

TEST_F(LocalApiTest, ChecksTheTokenTheSignatureAndTheBody) {
    EXPECT_EQ(Call("GET", "/withdrawal/info")["code"], "2000");
    EXPECT_EQ(Send(Request("GET", "/withdrawal/info", {}, "another salt"))["code"], "4000");
    // A path asked for with the wrong method gets no answer at all, rather than a sealed one with
    // an error code.
    EXPECT_FALSE(api->Answer(Request("GET", "/reward/imp")));

    auto garbled = Request("POST", "/reward/imp");
    garbled.body = "not Base64";
    EXPECT_EQ(Send(garbled)["code"], "4000");

    // The new token is not stored in the fixture, so the next call still sends the one that this
    // login has replaced.
    Call("POST", "/user/login");
    EXPECT_EQ(Call("GET", "/withdrawal/info")["code"], "4001");
}

TEST_F(LocalApiTest, GrantsARepeatedClaimOnceEvenAfterARestart) {
    const JsonValue first = Claim(1)["data"];
    EXPECT_EQ(Claim(1)["data"], first);
    Restart();
    EXPECT_EQ(Claim(1)["data"], first) << "a launch sends again the claims whose answers the last one did not hear";
    // The balance equals a single reward after three claims for the same ad, one of them after the
    // restart.
    EXPECT_EQ(first["rewardCoin"], std::to_string(Coins()));
    EXPECT_NE(Claim(2)["data"]["udCoin"], first["udCoin"]);
}

TEST_F(LocalApiTest, KeepsTheLatestClaimsOnlyAndGrantsNoForgottenOneAgain) {
    const JsonValue first = Claim(0)["data"];
    // With ad 0 this makes one claim more than the api remembers, so ad 0 is the one forgotten.
    for (int ad = 1; ad <= static_cast<int>(LocalApi::kRememberedClaims); ++ad) Claim(ad);
    const auto coins = Coins();
    // A repeat, which has to come from memory; the same answer is expected again after the refused
    // claims below.
    const JsonValue latest = Claim(static_cast<int>(LocalApi::kRememberedClaims))["data"];

    EXPECT_NE(first["rewardCoin"], "0");
    EXPECT_EQ(Claim(0)["data"]["rewardCoin"], "0");
    EXPECT_EQ(Claim(-1)["data"]["rewardCoin"], "0") << "an ad that began before a forgotten one";
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Claim(static_cast<int>(LocalApi::kRememberedClaims))["data"], latest);
}

TEST_F(LocalApiTest, RefusesWithdrawalsThatARealServerWould) {
    EXPECT_EQ(Withdraw(), "4000") << "no funds";
    // Earns enough for the withdrawals below, so that the wrong forms are not refused for want of
    // funds.
    for (int ad = 0; ad < 20; ++ad) Claim(ad);
    const auto coins = Coins();
    const auto custom = [](int amount) {
        return Members{{"withdrawalType", 2}, {"paymentProviderItemId", 6}, {"customWithdrawalAmount", amount}};
    };
    // Each form has one fault: an empty field, a provider or item that does not fit, or an amount
    // that is negative, not on offer or beyond the balance.
    for (const JsonValue wrong : {Members{{"accountNo", ""}}, Members{{"fullName", ""}}, Members{{"documentType", ""}},
                                  Members{{"paymentProviderId", 21}}, Members{{"paymentProviderItemId", 99}},
                                  custom(-1), custom(400), custom(2'000'000'000)}) {
        EXPECT_EQ(Withdraw(wrong), "4000") << wrong.ToText();
    }
    EXPECT_EQ(Coins(), coins);

    // A custom amount does not use up the day's fixed withdrawal, which still goes through next.
    EXPECT_EQ(Withdraw(custom(1)), "2000");
    EXPECT_EQ(Withdraw(), "2000");
    EXPECT_EQ(Withdraw(), "4000") << "once a day";
    Clock::Skip(24 * 3600);
    EXPECT_EQ(Withdraw(), "2000");
    // The sum of the three that went through; the refused ones cost nothing.
    EXPECT_EQ(Coins(), coins - 400'000);
}

TEST_F(LocalApiTest, SpeaksTheLanguageOfTheDeviceAndEnglishToOneThatNamesNoneItKnows) {
    const std::vector<std::string> english = Said();
    EXPECT_THAT(english, testing::IsSupersetOf({"Phone number", "Tax number", "Stack the berries and clear juicy rows.",
                                                "This country is not served."}));
    for (const char* other : {"zh", "id", "pt", "ru"}) {
        language = other;
        const std::vector<std::string> translated = Said();
        // Has to stop the test on a mismatch, since the loop below indexes both lists.
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(translated[i], english[i]) << other;
    }
    language = "ru";
    EXPECT_THAT(Said(), testing::Contains("Номер телефона"));

    // A region or capitals make no difference, and "in" is the old code for Indonesian. Those
    // paired with nullptr, including a number in place of text, are answered as if no language
    // were named.
    const std::pair<JsonValue, const char*> spellings[] = {{"pt-BR", "pt"}, {"RU", "ru"},  {"in", "id"},
                                                           {"fr", nullptr}, {"", nullptr}, {5, nullptr}};
    for (const auto& [spelling, meant] : spellings) {
        language = meant ? JsonValue(meant) : JsonValue();
        const std::vector<std::string> expected = Said();
        language = spelling;
        EXPECT_EQ(Said(), expected) << spelling.ToText();
    }
}

TEST_F(LocalApiTest, RemembersAcrossRunsButKeepsNothingPersonal) {
    for (int ad = 0; ad < 4; ++ad) Claim(ad);
    ASSERT_EQ(Withdraw(), "2000");
    Call("POST", "/user/changeCountry", Members{{"countryCode", "RU"}});
    const auto coins = Coins();

    Restart();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Call("GET", "/withdrawal/info")["data"]["currencyCode"], "RUB");
    // The withdrawal is first listed under status 2 and moves to status 1 once a minute has
    // passed.
    EXPECT_EQ(std::pair(Records(2), Records(1)), std::pair(1ul, 0ul));
    Clock::Skip(61);
    EXPECT_EQ(std::pair(Records(2), Records(1)), std::pair(0ul, 1ul));
    // The order keeps the currency it was made in, although the account has since moved to one
    // with roubles.
    EXPECT_EQ(Call("POST", "/withdrawal/order/query", Members{{"orderId", 1}})["data"]["currencyCode"], "BRL");

    const auto file = folder.path() / "local-server.json";
    // Not even the token may be found in the file, although the restarted api still accepts it.
    EXPECT_THAT(ReadWholeFile(file).value(), testing::Not(testing::ContainsRegex("5551234|Ana|9988776|" + token)));

    ReplaceFile(file, "{broken");
    Restart();
    // With the file unreadable the api knows no login, so the old token is refused.
    EXPECT_EQ(Call("GET", "/user/info")["code"], "4001");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path())), 1) << "set aside";
}

}  // namespace
}  // namespace standins

/*
 * Turns one request of the game's client into one encrypted answer. A route is looked up first,
 * then the device record, the token and the body are checked or decrypted in that order, and only
 * then does the operation run. Its result, or the refusal that it throws, goes into a common
 * envelope, which is encrypted and encoded as Base64. The operations share one ledger, and those
 * that change it save it before they return. A login issues the token that the other operations
 * ask for.
 */
#include "standins/localserver/LocalApi.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "standins/localserver/Refusal.h"

namespace standins {
namespace {

using Members = JsonValue::Members;

constexpr const char* kProtocol = "1.0.0";
constexpr const char* kUserNumber = "100001";

// A red bag holds 26,000 to 34,000 coins, so that the first withdrawal takes three or four ads.
constexpr int kGrantStep = 2000;
constexpr int kFewestGrantSteps = 13;
constexpr int kMostGrantSteps = 17;

JsonValue Envelope(std::string_view code, JsonValue data, std::string_view notice = {}) {
    return Members{{"code", code},
                   {"msg", code == "2000" ? "ok" : "refused"},
                   {"uid", kUserNumber},
                   {"st", Clock::UtcMilliseconds()},
                   {"notice", Members{{"msg", notice}, {"type", "toast"}}},
                   {"data", std::move(data)}};
}

/// As a real server does, it speaks the language of the device record, and English to one that names none it knows.
/// A device may name its language in upper case or with a region, and an older one names Indonesian "in".
std::string LanguageOf(const JsonValue& device) {
    // "PT-br" is cut to "PT" and lowered to "pt", and "in_ID" ends as "id". Without a separator
    // the search gives npos, and the whole text stays.
    const JsonValue* named = device.Find("language");
    if (!named || !named->IsText()) return "en";
    std::string language = named->AsText().substr(0, named->AsText().find_first_of("-_"));
    std::ranges::transform(language, language.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return language == "in" ? "id" : language;
}

}  // namespace

struct LocalApi::Route {
    std::string_view method;
    std::string_view path;
    JsonValue (LocalApi::*operation)(const Call&);
};

// ledgerFile() reads config_, so config_ must stay declared ahead of ledger_ in the class: members
// are initialized in the order of their declaration.
LocalApi::LocalApi(LocalServerConfig config, std::string pictureUrl)
    : config_(std::move(config)),
      pictureUrl_(std::move(pictureUrl)),
      ledger_(Ledger::Load(ledgerFile())),
      random_(~config_.seed) {}

const LocalApi::Route* LocalApi::FindRoute(const Request& request) {
    static constexpr Route kRoutes[] = {
        {"POST", "/user/login", &LocalApi::Login},
        {"GET", "/user/info", &LocalApi::UserInfo},
        {"GET", "/user/changeCountryList", &LocalApi::CountryList},
        {"POST", "/user/changeCountry", &LocalApi::ChangeCountry},
        {"POST", "/st", &LocalApi::Strategy},
        {"POST", "/reward/imp", &LocalApi::Reward},
        {"GET", "/common/productReferral/get", &LocalApi::Products},
        {"GET", "/withdrawal/info", &LocalApi::WithdrawalInfo},
        {"POST", "/withdrawal/obtain", &LocalApi::Withdraw},
        {"POST", "/withdrawal/record", &LocalApi::WithdrawalRecords},
        {"POST", "/withdrawal/order/query", &LocalApi::OrderQuery},
    };
    const auto* found = std::ranges::find_if(
        kRoutes, [&](const Route& each) { return each.method == request.method && each.path == request.path; });
    return found == std::end(kRoutes) ? nullptr : found;
}

std::optional<std::string> LocalApi::Answer(const Request& request) {
    const Route* route = FindRoute(request);
    if (!route) return std::nullopt;
    JsonValue answer;
    try {
        answer = Envelope("2000", Serve(*route, request));
    } catch (const Refusal& refusal) {
        answer = Envelope(refusal.code, {}, refusal.notice);
    } catch (const std::runtime_error&) {
        // What did not decrypt, or is not the JSON that the operation takes.
        answer = Envelope(Refusal::kBadRequest, {});
    }
    return ToBase64(AesEcbEncrypt(answer.ToText(), config_.aesKey));
}

// A failed write does not fail the request: the ledger in memory stays ahead of the file until a
// later save succeeds.
void LocalApi::SaveLedger() {
    ledgerUnsaved_ = !ledger_.Save(ledgerFile());
    if (ledgerUnsaved_) Log::Warning("The local server cannot write its ledger");
}

void LocalApi::RetrySave() {
    if (ledgerUnsaved_) ledgerUnsaved_ = !ledger_.Save(ledgerFile());
}

JsonValue LocalApi::Serve(const Route& route, const Request& request) {
    Call call{.device = CheckedDevice(request)};
    call.language = LanguageOf(call.device);
    // Login is exempt because it is what issues a token. The ledger holds only the digest, so the
    // token is hashed before it is compared.
    if (route.operation != &LocalApi::Login && Md5Hex(request.token) != ledger_.tokenDigest) {
        throw Refusal{.code = Refusal::kLogInAgain};
    }
    if (!request.body.empty()) call.body = JsonValue::Parse(AesEcbDecrypt(FromBase64(request.body), config_.aesKey));
    try {
        return (this->*route.operation)(call);
    } catch (Refusal& refusal) {
        // Operations throw their notices untranslated. The refusal is caught by reference and
        // thrown on with a bare throw, so Answer receives the translated text.
        refusal.notice = catalogue_.Say(refusal.notice, call.language);
        throw;
    }
}

JsonValue LocalApi::CheckedDevice(const Request& request) const {
    if (request.protocol != kProtocol || request.bundle != config_.packageName) throw Refusal{};
    // The record travels in the query, where the + and / of plain Base64 have meanings of their
    // own, hence the other alphabet.
    JsonValue device = JsonValue::Parse(AesEcbDecrypt(FromBase64(request.info, Base64Form::UrlSafe), config_.aesKey));
    const std::string signature =
        Md5Hex(fmt::format("{}{}{}{}{}", device["bundle"].AsText(), kProtocol, device["vn"].AsText(),
                           device["ts"].AsInteger(), config_.signConstant));
    if (device["vs"].AsText() != signature) throw Refusal{};
    return device;
}

// Falls back on the first country for an unknown code, so the catalogue must hold at least one.
const Catalogue::Country& LocalApi::CountryOr(std::string_view code) const {
    const auto* found = catalogue_.FindCountry(code);
    return found ? *found : catalogue_.countries.front();
}

JsonValue LocalApi::Login(const Call& call) {
    // Only a ledger without a country takes one from the locale, so a later choice by the player
    // outlasts new logins.
    if (ledger_.country.empty()) {
        const std::string& locale = call.device["locale"].AsText();
        // "zh_Hans_CN" gives "CN"; without a separator npos + 1 wraps to 0, and the whole text is
        // looked up.
        ledger_.country = CountryOr(locale.substr(locale.find_last_of("_-") + 1)).code;
    }
    // The old digest goes in, so that a seed that is used again does not bring an old token back.
    const std::string token = Md5Hex(fmt::format("{}{}", ledger_.tokenDigest, random_.Next()));
    // One digest is kept, so a new login ends the token before it.
    ledger_.tokenDigest = Md5Hex(token);
    SaveLedger();

    JsonValue data = UserInfo(call);
    data.Set("accessToken", token);
    return data;
}

JsonValue LocalApi::UserInfo(const Call& /*call*/) {
    return Members{{"udCoin", ledger_.coins},
                   {"udAmount", country().Amount(ledger_.coins)},
                   {"countryCode", country().code},
                   {"userNo", kUserNumber},
                   {"currencyCode", country().currency}};
}

JsonValue LocalApi::CountryList(const Call& /*call*/) {
    JsonValue::Items detail;
    for (const auto& each : catalogue_.countries) {
        JsonValue::Items logos;
        for (const auto& provider : each.providers) logos.emplace_back(pictureUrl_ + provider.logo);
        detail.emplace_back(Members{{"paymentProvidersLogoUrl", logos},
                                    {"countryCode", each.code},
                                    {"countryName", each.name},
                                    {"nationalFlagUrl", pictureUrl_ + each.flag}});
    }
    return Members{{"detail", detail}};
}

JsonValue LocalApi::ChangeCountry(const Call& call) {
    const auto* chosen = catalogue_.FindCountry(call.body["countryCode"].AsText());
    if (!chosen) throw Refusal{"This country is not served."};
    ledger_.country = chosen->code;
    SaveLedger();
    return Members{};
}

JsonValue LocalApi::Strategy(const Call& /*call*/) {
    return catalogue_.strategy;
}

// A claim is known by the digest of its whole body. A repeat finds its grant and is told the same
// reward without being credited again.
JsonValue LocalApi::Reward(const Call& call) {
    const std::string& scene = call.body["scene"].AsText();
    if ((scene != "COMMON" && scene != "DOUBLE") || call.body["auid"].AsText().empty()) throw Refusal{};

    const JsonValue* began = call.body.Find("pbTs");
    const std::int64_t startedAt = began && began->IsInteger() ? began->AsInteger() : 0;
    const std::string digest = Md5Hex(call.body.ToText());
    auto& grants = ledger_.grants;
    auto grant = std::ranges::find(grants, digest, &Ledger::Grant::claim);
    if (grant == grants.end()) {
        Ledger::Grant fresh{.claim = digest, .startedAt = startedAt};
        // A claim that began no later than a forgotten one could be its repeat, so it draws no
        // coins. One without a whole-number "pbTs" counts as begun at 0.
        if (startedAt > ledger_.forgottenUntil) {
            const int drawn = kGrantStep * random_.Range(kFewestGrantSteps, kMostGrantSteps + 1);
            // Keeps the balance within kMostCoins: a draw of 15 steps is 30,000 coins, but with
            // room for 10,000 only those are granted and recorded.
            fresh.coins = std::min(drawn, Ledger::kMostCoins - ledger_.coins);
            ledger_.coins += fresh.coins;
        }
        grants.push_back(fresh);
        if (grants.size() > kRememberedClaims) {
            // Claims need not arrive in the order in which they began, so the mark only moves up:
            // with the mark at 700, dropping a claim begun at 500 leaves it at 700.
            ledger_.forgottenUntil = std::max(ledger_.forgottenUntil, grants.front().startedAt);
            grants.erase(grants.begin());
        }
        SaveLedger();
        // push_back and erase can invalidate the iterator, so it is taken again; the new grant is
        // the last.
        grant = grants.end() - 1;
    }
    const int coins = grant->coins;
    // The balance is the present one, even for a repeat, while the reward is the recorded one.
    return Members{{"udAmount", fmt::to_string(country().Amount(ledger_.coins))},
                   {"rewardAmount", fmt::to_string(country().Amount(coins))},
                   {"udCoin", fmt::to_string(ledger_.coins)},
                   {"rewardCoin", fmt::to_string(coins)},
                   {"currencyCode", country().currency},
                   {"doubleSwitch", scene == "COMMON" ? "t" : "f"}};
}

JsonValue LocalApi::Products(const Call& call) {
    JsonValue::Items products;
    for (const auto& each : catalogue_.products) {
        products.emplace_back(Members{{"bundle", each.bundle},
                                      {"title", each.title},
                                      {"iconUrl", pictureUrl_ + each.icon},
                                      {"downloadUrl", each.downloadUrl},
                                      {"desc", catalogue_.Say(each.desc, call.language)}});
    }
    return Members{{"products", products}};
}

}  // namespace standins

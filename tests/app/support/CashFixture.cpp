/*
 * Prepares a scripted server with two payment providers, and gives the tests short steps through
 * the cash-out pages. The constructor only fills in `info`, `countries` and the answers, so a test
 * can still change them before OpenCashOut serves them and, the first time, launches the game. The
 * other helpers need that running game. What comes out is read from both ends: toasts from the
 * screen, and request bodies from the server's own store.
 */
#include "tests/app/support/CashFixture.h"

#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "framework/toasts/UIRBMsgTip.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "server/config/ServerSettings.h"
#include "standins/localserver/Pictures.h"

namespace app {

CashFixture::CashFixture() {
    PaymentProviders kite{.id = 11, .name = "Kite", .logoUrl = Picture("providers/kite")};
    kite.inputParams = {
        {"PHONE_NUMBER", "Your phone"},
        {"t", "Your name"},
        {"t", {{"Tax", "TAX"}, {"Card", "CARD"}, {"Passport", "PASS"}}, DocumentId{"NUMBER", "Your document"}}};
    // Ids and amounts: 1 for 1 BRL, 2 for 10 and 3 for 2. The last is turned into a typed amount
    // below.
    kite.items = {Item(1, 1), Item(2, 10), Item(3, 2)};
    kite.items[1].commissionSwitch = 1;
    kite.items[1].commissionAmount = 1;
    kite.items[1].commissionCoin = 50;
    kite.items[2].type = PaymentProviderItem::kTypedAmount;
    PaymentProviders acorn{.id = 12, .name = "Acorn", .logoUrl = Picture("providers/acorn"), .items = {Item(4, 5)}};
    acorn.inputParams.accountNo = {"EMAIL", "Your e-mail"};

    // The balance agrees with itself at 1000 coins to the unit: 10.5 BRL and 10500 coins.
    info = {10.5f, 9.25f, 2, 10500, "BR", "BRL", Picture("flags/BR"), {kite, acorn}};
    countries.detail = {{{kite.logoUrl, acorn.logoUrl}, "BR", "Brasil", info.nationalFlagUrl},
                        {{Picture("providers/sail")}, "ID", "Indonesia", Picture("flags/ID")},
                        {{}, "RU", "Россия", Picture("flags/RU")}};

    remote.On("/user/login", Script::Good(R"({"accessToken":"token","countryCode":"BR","currencyCode":"BRL"})"));
    remote.On("/st", Script::Good(R"({"earningSwitch":1,"adConf":{}})"));
    // An empty object counts as success for a withdrawal, so tests of failures put their own
    // answer on the path.
    for (const char* path : {kObtainPath, kRecordPath, kChangePath}) remote.On(path, Script::Good("{}"));
}

PaymentProviderItem CashFixture::Item(int id, float amount) {
    return {.id = id,
            .amount = amount,
            .coin = static_cast<int>(amount * 1000),
            .currencyCode = "BRL",
            .remainTimes = 3,
            .allTimes = 3,
            .type = PaymentProviderItem::kFixedAmount};
}

std::string CashFixture::Picture(const std::string& name) {
    remote.On("/" + name, Script::Answer{.body = standins::PictureAsPng(name).value()});
    return remote.address() + "/" + name;
}

// Replaces any handler a test has set on these two paths, so such handlers go in after
// OpenCashOut.
void CashFixture::Serve() {
    remote.On(kInfoPath, Script::Good(ToJson(info)));
    remote.On(kCountriesPath, Script::Good(ToJson(countries)));
}

void CashFixture::LaunchOnScript() {
    Launch(fmt::format(R"({{"baseUrl": "{}"}})", remote.address()));
    DNDataManager::Instance().SetIsTutorial_WithDraw(true);
    Play("until UIGameMain; wait 0.5");
}

void CashFixture::OpenCashOut() {
    Serve();
    // A second call in the same test reopens the page in the running game; options changed by then
    // have no effect on it.
    if (!playtest) LaunchOnScript();
    Play("tap RpInfoRoot/btnWithdraw; until UIRBWithdrawCash; wait 0.5");
}

// Both numbers are positions counted from zero in the served lists, not ids.
void CashFixture::OpenForm(int provider, int amount) {
    Play(fmt::format("tap countryGroup/{}; wait 0.2; tap goContent_trans/{}; tap btnWithdrawCash", provider, amount));
    Play("until UIRBWithdraw 0.1; wait 0.5");
}

void CashFixture::Fill(const std::string& path, const std::string& text) {
    At(path).Get<InputField>()->SetText("");
    Play("tap " + path);
    // An empty text stops after the clearing, which leaves the input empty.
    if (!text.empty()) Play("type " + text);
}

std::vector<std::string> CashFixture::ToastsOf(const std::string& script) {
    // A toast still up would be started over by the same message, and look older than the script.
    for (const auto& toast : UIRBTipsCtr::I->trsRoot->GetAllBelow<UIRBMsgTip>()) toast->object().DestroyNow();
    Play(script + "; wait 0.3");
    std::vector<std::string> texts;
    for (const auto& toast : UIRBTipsCtr::I->trsRoot->GetAllBelow<UIRBMsgTip>()) {
        texts.push_back(toast->txtInfo->ShownText());
    }
    // Messages still queued behind the visible toasts count too, and follow them in the result.
    texts.insert(texts.end(), UIRBTipsCtr::I->waiting().begin(), UIRBTipsCtr::I->waiting().end());
    return texts;
}

std::vector<JsonValue> CashFixture::Posted(const std::string& path) const {
    std::vector<JsonValue> bodies;
    for (const auto& request : remote.requests(path)) {
        // Undoes the game's wrapping in reverse: Base64 first, then the cipher with the key from
        // the current settings, then JSON.
        bodies.push_back(JsonValue::Parse(AesEcbDecrypt(FromBase64(request.body), ServerSettings::Current().aesKey)));
    }
    return bodies;
}

Sprite CashFixture::SpriteAt(std::string_view path) {
    return At(path).Get<Image>()->sprite();
}

int CashFixture::ActiveChildren(std::string_view path) {
    // Looks at direct children only, and leaves out inactive ones such as hidden inputs.
    return static_cast<int>(std::ranges::count_if(At(path).children(), &Object::active));
}

}  // namespace app

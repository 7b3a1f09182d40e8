// Fuzzes what reads outside input. `--target=NAME` picks the reader; every other option is libFuzzer's.
#include <fmt/core.h>

#include "app/Settings.h"
#include "engine/Loop.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/store/Preferences.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "foundation/csv/CsvHelper.h"
#include "foundation/i18n/TextTables.h"
#include "game/flow/GameSave.h"
#include "rewards/frb/account/FRBAccountManager.h"
#include "server/account/DNDataManager.h"
#include "server/api/AnswerReading.h"
#include "server/manager/DNGameManager.h"
#include "standins/localserver/Ledger.h"

namespace app {
namespace {

constexpr const char* kKey = "Vq3TnEw7FsaXm2JdKpYcHb==";

// Aborts instead of throwing, so that no catch block on the way can swallow a broken promise and
// libFuzzer reports the input.
void Require(bool holds, const char* promise) {
    if (holds) return;
    fmt::print(stderr, "broken promise: {}\n", promise);
    std::abort();
}

/// Reads and judges as the client does: nothing unless the answer is a good one. Any other error than `JsonError`
/// ends the run.
template <class Response>
std::optional<Response> GoodAnswer(std::string_view text, bool needsData = true) {
    std::optional<Response> answer;
    try {
        answer = ReadAnswer<Response>(text, needsData);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    // Writes the answer, reads it back and writes it again; comparing the two texts spares the
    // records an equality operator.
    if (answer) Require(ToJson(FromJson<Response>(ToJson(*answer))) == ToJson(*answer), "a record reads back");
    // That one would go out to a server.
    if (answer && answer->code == ResultCode::kLoginExpired) return std::nullopt;
    // An empty answer is passed in as well. The next check dereferences it, which relies on this
    // call returning false for an empty one.
    if (!DNGameManager::I->HandlePublicResponse(answer, true)) return std::nullopt;
    Require(answer->data || !needsData, "a good answer has its data");
    return answer;
}

// Blanks the record in memory between saving and loading, so an equal text can only have come from
// the store.
void RequireAccountReadsBack() {
    auto& account = DNDataManager::Instance();
    account.Save();
    const std::string saved = ToJson(account.Data());
    account.Edit() = {};
    account.Load();
    Require(ToJson(account.Data()) == saved, "the saved account stays whole");
}

void PlainAnswer(std::string_view text) {
    DNGameManager::AddResident();
    DNGameManager& manager = *DNGameManager::I;
    // What is no JSON fails alike for every operation, so one of them stands for all.
    try {
        JsonValue::Parse(text);
    } catch (const JsonError&) {
        Require(!GoodAnswer<LoginResponseData>(text), "what is no JSON is no good answer");
        return;
    }

    // One process runs many inputs. Starting from an empty account keeps a failure reproducible
    // from its own input alone.
    DNDataManager::Instance().Edit() = {};
    if (const auto login = GoodAnswer<LoginResponseData>(text)) manager.SetLoginResponseData(*login);
    if (const auto grant = GoodAnswer<RewardResponseData>(text)) manager.SetRewardResponseData(*grant);
    // Unlike the two calls above, this one hands the optional on even when it is empty.
    DNDataManager::Instance().SetADStrategyResponseData(GoodAnswer<ADStrategyResponseData>(text, false));
    RequireAccountReadsBack();

    // The results are dropped, since the checks inside GoodAnswer are what counts here. The
    // operations passed false may succeed without any data.
    GoodAnswer<InfoResponseData>(text);
    GoodAnswer<WithdrawalInfoResponseData>(text);
    GoodAnswer<WithdrawalResponseData>(text, false);
    GoodAnswer<WithdrawalRecordResponseData>(text);
    GoodAnswer<WithdrawalOrderQueryResponseData>(text);
    GoodAnswer<ChangeCountryResponseListData>(text);
    GoodAnswer<ChangeCountryResponseData>(text, false);
    GoodAnswer<ProductReferralResponseData>(text);
}

void EncryptedAnswer(std::string_view text) {
    std::string plain;
    try {
        plain = DeviceInfo::AesDecrypt(text, kKey);
    } catch (const CryptoError&) {
        // Text that can't be decrypted is an expected refusal; whatever does decrypt takes the
        // same path as a plain answer.
        return;
    }
    PlainAnswer(plain);
}

void SavedRecord(std::string_view text) {
    // Empties the store first so that nothing from the previous input remains, then puts the same
    // text under three keys to let one input reach several readers.
    Preferences::DeleteAll();
    for (const char* key : {"gameGameSave+SaveData", "DNDNDataSave", "FRBAccountFRBAccountDataSave"})
        Preferences::SetText(key, text);

    GameSave::Data() = {};
    GameSave::Load();
    for (const auto type : {E_PropType::Eliminate, E_PropType::RainBall, E_PropType::BombBall}) {
        // The grants come after loading, so the additions start from whatever counts the input
        // held.
        GameSave::Instance().PropDirty(type, 3, false);
    }
    GameSave::Save();

    DNDataManager::Instance().Edit() = {};
    DNDataManager::Instance().Init();
    RequireAccountReadsBack();

    FRBAccountManager::I().InitBegin("");
}

void SavedLedger(std::string_view text) {
    standins::Ledger ledger;
    try {
        // A fresh ledger stands in when the text yields none. Nothing changes the ledger before
        // the check below, so reading itself has to keep the balances from being negative.
        ledger = FromJson<standins::Ledger>(text).value_or(ledger);
    } catch (const JsonError&) {
        return;
    }
    Require(ledger.coins >= 0 && ledger.CoinsUnderReview() >= 0, "no balance is negative");
    ledger.UsesToday(1, 1);
}

// Has a field for each kind of cell: whole number, text, fraction, flag and lists, so that one
// conversion tries them all.
struct Row {
    int id = 0;
    std::string name;
    float weight = 0;
    bool rare = false;
    std::vector<int> costs;
    std::vector<std::string> tags;
    JSON_RECORD(Row, (), id, name, weight, rare, costs, tags)
};

void Csv(std::string_view text) {
    const auto table = std::make_shared<CsvTable>("table", text, true, true);
    table->GetData();
    std::string fault;
    // Either verdict is fine and the fault text is ignored; what matters is that no input crashes
    // the check.
    CsvHelper::IsCsvStringValid<Row>(text, fault);
    CsvHelper::ConvertToCsvString(CsvHelper::ConvertToList<Row>(table, 1));

    const std::string cell = CsvTable::Escape(text, ",");
    // The cell sits between two plain ones, so a separator that escaped badly would shift the
    // columns. Unescaped, "x,y" would give a,x,y,b and column 1 would read "x".
    Require(CsvTable("cell", "a," + cell + ",b", false, false).Read(0, 1) == text, "an escaped cell reads back");
}

void LanguageFile(std::string_view text) {
    const TextAsset file{"file", std::string(text)};
    TextTables tables;
    tables.ReadSections(file);
    tables.ReadWords(file);
    tables.ReadList(file);
    // Drops the state held by the helper, which would otherwise carry over into the next input.
    CsvHelper::Clear();
}

void Markup(std::string_view text) {
    std::vector<MarkedCharacter> plain;
    std::vector<MarkedCharacter> escaped;
    ParseMarkup(text, false, plain);
    ParseMarkup(EscapeMarkup(text), true, escaped);
    // A character counts as marked if it has a colour, a size, bold or italic. After escaping, not
    // one may be left.
    const auto marked = [](const MarkedCharacter& each) {
        return each.color || each.size != 0 || each.bold || each.italic;
    };
    Require(std::ranges::none_of(escaped, marked), "an escaped text has no tags");

    TextLayout layout;
    // The input's length picks the ellipsis setting, on for 4 bytes and off for 5, so both are
    // reached without spending a byte on the choice.
    layout.Set(text, {.fontSize = 40, .ellipsis = text.size() % 2 == 0});
    layout.Arrange({{0, 0}, {300, 120}});
    layout.ShownText();
    // Goes from the middle of the 300 by 120 box to the nearest caret and back to a position,
    // which must work even for an empty text.
    layout.CaretAt(layout.CaretNear({150, 60}));
}

void SettingsFile(std::string_view text) {
    static const Settings defaults = Settings::Load({});
    try {
        // Overlays a temporary copy, so the defaults are loaded once and no input alters them for
        // the next.
        Settings(defaults).Overlay(text);
    } catch (const JsonError& refusal) {
        Require(!std::string_view(refusal.what()).empty(), "a refusal says why");
    }
}

// Serves both the lookup by name and the dispatch, so a new reader needs only its function and an
// entry here.
constexpr std::pair<std::string_view, void (*)(std::string_view)> kTargets[] = {
    {"answer", PlainAnswer},    {"encrypted", EncryptedAnswer},
    {"save", SavedRecord},      {"csv", Csv},
    {"sections", LanguageFile}, {"markup", Markup},
    {"settings", SettingsFile}, {"ledger", SavedLedger},
};

void (*target)(std::string_view) = nullptr;

}  // namespace
}  // namespace app

extern "C" int LLVMFuzzerInitialize(int* argumentCount, char*** arguments) {
    // The match is exact, as in "--target=csv", and the last match wins. Other arguments are
    // passed over and left to libFuzzer.
    for (const std::string_view argument : std::span(*arguments, *argumentCount)) {
        for (const auto& [name, read] : app::kTargets) {
            if (argument == fmt::format("--target={}", name)) app::target = read;
        }
    }
    app::Require(app::target != nullptr, "--target names a reader");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The bytes have no terminating zero, so the length must travel with them.
    app::target({reinterpret_cast<const char*>(bytes), size});
    // Steps the loop by one frame so that work the reader put off runs now; an error it leaves
    // there is then charged to this input.
    engine::Loop::Step(1.0 / 60);
    app::Require(engine::Errors::caught().empty(), "no error is left to the loop");
    return 0;
}

#pragma once

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "server/records/UserRecords.h"
#include "server/records/WithdrawalRecords.h"
#include "tests/app/support/GameFixture.h"
#include "tests/server/support/ServerFixture.h"

namespace app {

/// The game on a scripted server, for a player in Brazil who has been through the tutorial.
class CashFixture : public GameFixture {
protected:
    using Script = server::ServerFixture;

    static constexpr const char* kInfoPath = "/withdrawal/info";
    static constexpr const char* kObtainPath = "/withdrawal/obtain";
    static constexpr const char* kRecordPath = "/withdrawal/record";
    static constexpr const char* kCountriesPath = "/user/changeCountryList";
    static constexpr const char* kChangePath = "/user/changeCountry";

    CashFixture();

    /// A fixed amount without a commission, at 1000 coins to the unit, that may be withdrawn three times.
    static PaymentProviderItem Item(int id, float amount);
    /// Serves one of the local server's drawings, and gives its address.
    std::string Picture(const std::string& name);

    /// Lets the server answer with `info` and `countries` as they are now.
    void Serve();
    void LaunchOnScript();
    /// Serves, launches if need be, and opens the cash-out page from the balance panel.
    void OpenCashOut();
    void OpenForm(int provider, int amount);
    /// Replaces what the input at `path` holds.
    void Fill(const std::string& path, const std::string& text);

    /// The toasts that `script` brings up; those shown before it are taken away first.
    std::vector<std::string> ToastsOf(const std::string& script);
    /// The decrypted bodies that `path` has been sent, oldest first.
    std::vector<JsonValue> Posted(const std::string& path) const;
    static Sprite SpriteAt(std::string_view path);
    static int ActiveChildren(std::string_view path);

    engine::test::LoopbackServer remote;
    /// "Kite" asks for a phone number, a name and a document, and has three amounts: 1, 10 with a commission, and a
    /// typed one. "Acorn" asks for an e-mail address, and has one amount.
    WithdrawalInfoData info;
    /// Brazil, Indonesia and Russia.
    ChangeCountryListData countries;
};

}  // namespace app

#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "standins/localserver/Catalogue.h"
#include "standins/localserver/Ledger.h"

namespace standins {

/// What the local server must know to understand this build's client.
struct LocalServerConfig {
    std::string aesKey;
    std::string signConstant;
    std::string packageName;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
};

/// The game's server, without its socket: it speaks the real wire format, and checks what a real one would.
/// It writes its answers by hand rather than through the client's records, so that a slip in either shows.
class LocalApi {
public:
    /// A client repeats a claim within seconds, or at its next launch, so the latest claims are enough, and a long run
    /// keeps no more.
    static constexpr std::size_t kRememberedClaims = 1024;

    struct Request {
        std::string method;
        std::string path;
        /// The query's "svn", "bundle" and "info".
        std::string protocol, bundle, info;
        std::string token;
        std::string body;
    };

    /// `pictureUrl` is the address below which the catalogue's pictures are served.
    LocalApi(LocalServerConfig config, std::string pictureUrl);

    /// The encrypted answer; nothing for a path that the server does not have.
    std::optional<std::string> Answer(const Request& request);
    /// Writes the ledger if the disk refused it the last time.
    void RetrySave();

private:
    /// A request that has been checked and decrypted.
    struct Call {
        JsonValue device;
        JsonValue body;
        /// The one that the player's texts are written in, as `Catalogue::Say` takes it.
        std::string language;
    };
    struct Route;
    static const Route* FindRoute(const Request& request);

    JsonValue Serve(const Route& route, const Request& request);
    JsonValue CheckedDevice(const Request& request) const;

    JsonValue Login(const Call& call);
    JsonValue UserInfo(const Call& call);
    JsonValue CountryList(const Call& call);
    JsonValue ChangeCountry(const Call& call);
    JsonValue Strategy(const Call& call);
    JsonValue Reward(const Call& call);
    JsonValue Products(const Call& call);
    JsonValue WithdrawalInfo(const Call& call);
    JsonValue Withdraw(const Call& call);
    JsonValue WithdrawalRecords(const Call& call);
    JsonValue OrderQuery(const Call& call);

    const Catalogue::Country& CountryOr(std::string_view code) const;
    const Catalogue::Country& country() const { return CountryOr(ledger_.country); }
    JsonValue DescribeOption(const Catalogue::Provider& provider, const Catalogue::Option& option) const;
    JsonValue DescribeOrder(const Ledger::Withdrawal& order) const;
    std::filesystem::path ledgerFile() const { return config_.dataFolder / "local-server.json"; }
    void SaveLedger();

    LocalServerConfig config_;
    std::string pictureUrl_;
    Catalogue catalogue_ = Catalogue::Load();
    Ledger ledger_;
    bool ledgerUnsaved_ = false;
    RandomSource random_;
};

}  // namespace standins

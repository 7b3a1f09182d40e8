/*
 * Serves the soak run over real HTTP on a local port, with answers that come from
 * standins::LocalApi and are then damaged at random. For each request, Serve draws a mishap, lets
 * Honestly build the answer, which already carries some of the mishaps, and applies the rest to
 * the finished text. One server thread does all of this, so the random source and the api need no
 * lock; the counters are atomic because the game's thread reads them. The constructor binds,
 * builds the api and starts the thread in that order, and the destructor stops the server before
 * it joins.
 */
#include "tests/soak/UnreliableServer.h"

#include <atomic>
#include <thread>

#include <httplib.h>

#include "engine/crypto/Crypto.h"
#include "standins/localserver/Pictures.h"

namespace soak {
namespace {

using namespace engine;
using Members = JsonValue::Members;
using Items = JsonValue::Items;

/// Without a first login there would be no ads and no cash to try.
constexpr int kHonestRequests = 3;
constexpr double kMishapShare = 0.25;

// None has to stay last: Serve draws a number below it, 0 to 7, so a new mishap goes somewhere
// before it.
enum class Mishap { HangUp, ServerError, Empty, Cut, Noise, WrongValue, Refusal, ExpiredToken, None };

// Values that a reader may not expect: null, wrong types, the largest 32-bit integer, a number
// beyond any integer type, text with markup or of great length, and empty containers.
JsonValue OddValue(RandomSource& random) {
    const JsonValue values[] = {
        {}, true, -1, 0, 2'147'483'647, 1e30, "", "<size=900><b>", std::string(3000, 'W'), Items{}, Members{}};
    return values[random.Range(0, std::size(values))];
}

/// `value` with one thing at some depth in it replaced.
JsonValue Spoilt(const JsonValue& value, RandomSource& random) {
    // Goes down into one random item, or else replaces the list as a whole. A number in a list in
    // an object is reached with a chance of 0.95 * 0.85, about 0.81. Empty containers and plain
    // values end the descent at OddValue.
    if (value.IsList() && !value.items().empty() && random.Real() < 0.85) {
        Items items = value.items();
        JsonValue& chosen = items[random.Range(0, static_cast<int>(items.size()))];
        chosen = Spoilt(chosen, random);
        return items;
    }
    if (value.IsObject() && !value.members().empty() && random.Real() < 0.95) {
        Members members = value.members();
        JsonValue& chosen = members[random.Range(0, static_cast<int>(members.size()))].second;
        chosen = Spoilt(chosen, random);
        return members;
    }
    return OddValue(random);
}

}  // namespace

struct UnreliableServer::Workings {
    // The player adds 3 to the seed and the latency adds 4, so the three draw from sources of
    // their own and one more draw here does not shift theirs.
    explicit Workings(const standins::LocalServerConfig& config) : key(config.aesKey), random(config.seed + 2) {}

    void Serve(const httplib::Request& request, httplib::Response& response) {
        // The count goes up first, so requests 1 to 3 are honest and draw nothing; the fourth is
        // the first that can go wrong.
        const bool unlucky = ++requests > kHonestRequests && random.Real() < kMishapShare;
        const auto mishap =
            unlucky ? static_cast<Mishap>(random.Range(0, static_cast<int>(Mishap::None))) : Mishap::None;
        mishaps += unlucky;

        // Runs even if the answer is about to be lost, so the api may have granted a claim that
        // the game does not hear of.
        std::string body = Honestly(request, mishap);
        if (mishap == Mishap::HangUp) {
            // One byte is promised, but the provider gives none and returns false, which makes
            // httplib break off the answer.
            response.set_content_provider(1, "text/plain", [](auto, auto, auto&) { return false; });
            return;
        }
        if (mishap == Mishap::ServerError) response.status = 503;
        if (mishap == Mishap::Empty) body.clear();
        if (mishap == Mishap::Cut) body.resize(body.size() / 2);
        // Flips the lowest bit of one character: 'B' turns into 'C', which is still Base64 but
        // decrypts to something else, while 'A' turns into '@', which is not Base64.
        if (mishap == Mishap::Noise && !body.empty()) body[random.Range(0, static_cast<int>(body.size()))] ^= 1;
        response.set_content(body, "application/octet-stream");
    }

    /// A well-formed answer, though `mishap` may have changed what it says.
    std::string Honestly(const httplib::Request& request, Mishap mishap) {
        if (request.path.starts_with("/pictures/")) {
            // "/pictures/a/b.png" gives "a/b". Pictures go out unsealed, and of the mishaps only
            // those in Serve touch them.
            const std::filesystem::path picture = request.path.substr(std::strlen("/pictures/"));
            return standins::PictureAsPng(picture.parent_path() / picture.stem()).value_or("");
        }
        // Returns before the api sees the request, so a refused claim or withdrawal changes
        // nothing there.
        if (mishap == Mishap::Refusal)
            return Sealed(Members{{"code", "5000"}, {"notice", Members{{"msg", "Not now."}}}});

        const auto sealed =
            api->Answer({.method = request.method,
                         .path = request.path,
                         .protocol = request.get_param_value("svn"),
                         .bundle = request.get_param_value("bundle"),
                         .info = request.get_param_value("info"),
                         .token = mishap == Mishap::ExpiredToken ? "" : request.get_header_value("access_token"),
                         .body = request.body});
        JsonValue answer = JsonValue::Parse(AesEcbDecrypt(FromBase64(sealed.value()), key));
        if (mishap == Mishap::WrongValue) answer.Set("data", Spoilt(answer["data"], random));
        // Comes after the spoiling, and leaves alone data that is no longer an object, such as a
        // -1 put in its place.
        if (request.path == "/st" && answer["data"].IsObject()) answer.Merge(Members{{"data", ChangedStrategy()}});
        return Sealed(answer);
    }

    /// Earning stays on, since only a granted claim would fetch the strategy again.
    JsonValue ChangedStrategy() {
        // The names have to match those in Settings, which decides there which units do not fill
        // or display. Braces evaluate from left to right, so the draws repeat with the seed.
        const auto units = [this](const std::string& format) {
            return Items{format + (random.Real() < 0.3 ? "-no-fill" : "-good"),
                         format + (random.Real() < 0.1 ? "-fails" : "-plain")};
        };
        const auto network = [&] {
            return Members{{"REWARDED_VIDEO", units("rewarded")}, {"INTERSTITIAL", units("inter")}};
        };
        return Members{{"earningSwitch", 1}, {"adConf", Members{{"MAX_ID", network()}, {"TOPON_ID", network()}}}};
    }

    std::string Sealed(const JsonValue& answer) const { return ToBase64(AesEcbEncrypt(answer.ToText(), key)); }

    std::string key;
    RandomSource random;
    std::string address;
    // Empty until the port is known, since the api needs the address of its pictures.
    std::optional<standins::LocalApi> api;
    std::atomic<int> requests = 0;
    std::atomic<int> mishaps = 0;
    httplib::Server http;
    std::thread thread;
};

UnreliableServer::UnreliableServer(const standins::LocalServerConfig& config)
    : workings_(std::make_unique<Workings>(config)) {
    Workings& server = *workings_;
    // One thread, and one request at a time from the game, so that a seed repeats.
    server.http.new_task_queue = [] { return new httplib::ThreadPool(1); };
    // The connection closes after one answer; an idle one kept open would occupy the only worker.
    server.http.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    const auto serve = [&server](const auto& request, auto& response) { server.Serve(request, response); };
    server.http.Get(".*", serve).Post(".*", serve);
    server.address = "http://127.0.0.1:" + std::to_string(server.http.bind_to_any_port("127.0.0.1"));
    server.api.emplace(config, server.address + "/pictures/");
    // Starts last, because Serve uses the api without asking whether it is there.
    server.thread = std::thread([&server] { server.http.listen_after_bind(); });
    while (!server.http.is_running()) std::this_thread::yield();
}

UnreliableServer::~UnreliableServer() {
    // Makes listen_after_bind return; without it the join would wait forever.
    workings_->http.stop();
    workings_->thread.join();
}

std::string UnreliableServer::Settings() const {
    const auto unit = [](double price, const char* outcome) { return Members{{"price", price}, {"outcome", outcome}}; };
    return JsonValue(Members{{"baseUrl", workings_->address},
                             {"ads", Members{{"rewarded-good", unit(20, "fill")},
                                             {"rewarded-no-fill", unit(30, "no-fill")},
                                             {"rewarded-fails", unit(11, "display-fails")},
                                             {"rewarded-plain", unit(10, "fill")},
                                             {"inter-good", unit(15, "fill")},
                                             {"inter-no-fill", unit(30, "no-fill")},
                                             {"inter-fails", unit(14, "display-fails")}}}})
        .ToText();
}

int UnreliableServer::requests() const {
    return workings_->requests;
}

// Counts what was drawn, even a mishap such as Refusal that has no effect on a picture.
int UnreliableServer::mishaps() const {
    return workings_->mishaps;
}

}  // namespace soak

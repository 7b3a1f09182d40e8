/*
 * Queues requests in one shared Network and moves them on once per Step. Send only adds a Transfer
 * to the list; the next Step starts it. Step then either runs each request to its end or gives all
 * of them one turn without waiting, and finally delivers those that have ended and whose latency
 * has passed.
 */
#include "engine/net/Web.h"

#include <chrono>
#include <list>

#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"
#include "engine/net/Transfer.h"

namespace engine {
namespace {

constexpr int kPollMilliseconds = 10;

struct Network {
    CURLM* multi = nullptr;
    /// In the order sent.
    std::list<Transfer> transfers;
    // Its presence selects the mode: with a value Step finishes every request, without one they
    // run freely.
    std::optional<double> mostSilentSeconds;
    std::function<double(const std::string& address)> latency;
};

void RunToEnd(Transfer& transfer, CURLM* multi, double mostSilentSeconds) {
    double silence = 0;
    transfer.Start();
    while (!transfer.ended()) {
        const auto start = std::chrono::steady_clock::now();
        const std::size_t received = transfer.received();
        // Returns early when there is activity. The limit lets the loop check silence and time-out
        // even if nothing arrives.
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
        Transfer::Advance(multi);

        const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Only a change in the body's size breaks the silence, so time spent connecting counts as
        // silent.
        silence = transfer.received() == received ? silence + waited : 0;
        transfer.Age(waited);
        if (silence >= mostSilentSeconds) transfer.TimeOut();
    }
}

}  // namespace

Task<WebResponse> Web::Send(WebRequest request) {
    auto& network = Lasting<Network>();
    if (!network.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        network.multi = curl_multi_init();
    }
    // The address must be read here, since the next statement moves the request away.
    const double latency = network.latency ? network.latency(request.address) : 0;
    // Curl holds a pointer to the Transfer, so it must not change its place; list nodes keep
    // theirs, even when spliced.
    Transfer& transfer = network.transfers.emplace_back(network.multi, std::move(request));
    transfer.heldUntil = Clock::unscaledTime() + latency;
    return transfer.task();
}

void Web::FinishEachFrame(double mostSilentSeconds) {
    Lasting<Network>().mostSilentSeconds = mostSilentSeconds;
}

void Web::AddLatency(std::function<double()> seconds) {
    AddLatency([seconds = std::move(seconds)](const std::string& /*address*/) { return seconds(); });
}

void Web::AddLatency(std::function<double(const std::string& address)> seconds) {
    Lasting<Network>().latency = std::move(seconds);
}

void Web::RunFreely() {
    Lasting<Network>().mostSilentSeconds.reset();
}

void Web::Step() {
    auto& network = Lasting<Network>();
    if (network.transfers.empty()) return;

    if (network.mostSilentSeconds) {
        for (Transfer& each : network.transfers) RunToEnd(each, network.multi, *network.mostSilentSeconds);
    } else {
        for (Transfer& each : network.transfers) each.Start();
        Transfer::Advance(network.multi);
        for (Transfer& each : network.transfers) each.Age(Clock::unscaledDelta());
    }

    // Those who are resumed may send or cancel requests, so the ended ones leave the list first.
    std::list<Transfer> ended;
    for (auto each = network.transfers.begin(); each != network.transfers.end();) {
        // Steps on before the splice, after which `current` belongs to `ended` and would lead
        // through that list.
        const auto current = each++;
        if (current->ended() && Clock::unscaledTime() >= current->heldUntil) {
            ended.splice(ended.end(), network.transfers, current);
        }
    }
    for (Transfer& each : ended) each.Deliver();
}

void Web::CancelAll() {
    // Each destructor takes its handle out of the multi handle, which itself stays for later
    // requests.
    Lasting<Network>().transfers.clear();
}

}  // namespace engine

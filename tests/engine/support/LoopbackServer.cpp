/*
 * Runs a real httplib server on a thread of its own and answers GET and POST requests from a table
 * of handlers that the test fills by path. Each request goes through State::Serve, which records
 * it, asks the handler and acts out the manner of the answer. One mutex guards the table, the
 * records and the stop flag, which the test and the server's threads share. On destruction, silent
 * answers are woken before the server is stopped and its thread joined.
 */
#include "tests/engine/support/LoopbackServer.h"

#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/Web.h"

namespace engine::test {
namespace {

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the subject itself, and its own key signs below, so no known authority vouches
    // for the certificate.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// Gives -1 for a descriptor that is not a connected or bound IPv4 socket. No port equals that, so
// callers may try any descriptor.
int PortOf(int socket, decltype(getsockname) name) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    return name(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET
               ? ntohs(address.sin_port)
               : -1;
}

/// Ends the connection of `request` at once, without an answer; with `reset`, so that the client hears a reset. The
/// server never learns of it: its socket is swapped for one that is at its end, on which every write fails.
void EndConnection(const httplib::Request& request, bool reset) {
    // Writing to the swapped socket would otherwise raise SIGPIPE, which ends the process by
    // default.
    std::signal(SIGPIPE, SIG_IGN);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int socket = std::stoi(entry.path().filename());
        // Both ports must match: a client in this same process has a socket for the connection
        // too, with the two ports the other way round.
        if (PortOf(socket, getsockname) != request.local_port || PortOf(socket, getpeername) != request.remote_port) {
            continue;
        }
        if (reset) {
            // Lingering for zero seconds makes the close send a reset instead of an orderly end.
            const linger abrupt{.l_onoff = 1, .l_linger = 0};
            setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        }
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
        close(ends[1]);
        // This closes the connection but keeps its descriptor number taken, so the server's own
        // close later hits the replacement and not something that another thread has opened
        // meanwhile.
        dup2(ends[0], socket);
        close(ends[0]);
        return;
    }
}

}  // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& in, httplib::Response& out) {
        const Request request{.method = in.method,
                              .path = in.path,
                              .target = in.target,
                              .query = {in.params.begin(), in.params.end()},
                              .headers = {in.headers.begin(), in.headers.end()},
                              .body = in.body};
        // Held while the handler runs, so handlers run one at a time and must not call On or
        // requests, which would lock the same mutex again.
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const Answer answer = handlers.contains(in.path) ? handlers[in.path](request) : Answer{.status = 404};
        // Waiting releases the mutex, so other requests are still served meanwhile.
        if (answer.manner == Answer::Manner::Silent) stopped.wait(lock, [this] { return stopping; });
        if (answer.manner == Answer::Manner::HangUp || answer.manner == Answer::Manner::Reset) {
            return EndConnection(in, answer.manner == Answer::Manner::Reset);
        }

        out.status = answer.status;
        if (!answer.location.empty()) out.set_header("Location", answer.location);
        if (answer.manner == Answer::Manner::Cut) {
            // Returning false makes the server close the connection with the body unfinished.
            return out.set_content_provider(answer.body.size(), "application/octet-stream",
                                            [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                // The length announced is that of the whole body: of
                                                // 10 bytes promised, 5 are sent.
                                                sink.write(body.data(), body.size() / 2);
                                                return false;
                                            });
        }
        if (answer.manner != Answer::Manner::Endless) return out.set_content(answer.body, "application/octet-stream");
        out.set_chunked_content_provider("application/octet-stream",
                                         [block = std::string(65536, 'A')](std::size_t, httplib::DataSink& sink) {
                                             // Nothing ever marks the body as done, so blocks
                                             // follow one another until a write fails or the
                                             // server stops.
                                             return sink.write(block.data(), block.size());
                                         });
    }

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::string address;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : state_(std::make_unique<State>()) {
    Web::FinishEachFrame();
    const bool plain = security == Security::Plain;
    state_->server = plain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *state_->server;
    const auto serve = [this](const httplib::Request& in, httplib::Response& out) { state_->Serve(in, out); };
    server.Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true);
    // A silent answer keeps its thread until the server goes.
    server.new_task_queue = [] { return new httplib::ThreadPool(16); };

    // Bound before the thread starts, so the address is known when the constructor returns.
    const int port = server.bind_to_any_port("127.0.0.1");
    state_->address = (plain ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a silent answer from missing the wake-up between
        // its check and its sleep.
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server->stop();
    state_->thread.join();
}

std::string LoopbackServer::address() const {
    return state_->address;
}

void LoopbackServer::On(const std::string& path, Handler handler) {
    const std::lock_guard lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, std::vector<Answer> answers) {
    On(path, [answers = std::move(answers), next = std::size_t{0}](const Request&) mutable {
        // Two answers are given as 0, 1, 1, 1 and so on. The list must not be empty, or at()
        // throws at the first request. The counter needs no lock of its own, as Serve holds the
        // mutex.
        return answers.at(std::min(next++, answers.size() - 1));
    });
}

void LoopbackServer::On(const std::string& path, Answer answer) {
    On(path, std::vector{std::move(answer)});
}

std::vector<LoopbackServer::Request> LoopbackServer::requests(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    // A copy, so the result stays valid while further requests arrive.
    std::vector<Request> found = state_->requests;
    std::erase_if(found, [&](const Request& each) { return !path.empty() && each.path != path; });
    return found;
}

}  // namespace engine::test

/*
 * Puts LocalApi behind an HTTP server on the loopback address. Construction has a fixed order: the
 * port is bound first, because the picture address that the API needs contains it, then the
 * handlers are registered, and only then does the listening thread start. Requests for the API and
 * the idle retries of a failed save take the same mutex; pictures do without it. Destruction stops
 * the server, joins the thread and tries the save once more.
 */
#include "standins/localserver/LocalServer.h"

#include <mutex>
#include <thread>

#include <httplib.h>

#include "standins/localserver/Pictures.h"

namespace standins {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kThreads = 2;
constexpr std::size_t kLargestBody = 64 << 10;
/// The cash-out window asks for all its pictures at once; a connection that overflows the queue stalls for a second.
constexpr int kConnectionQueue = 128;
constexpr int kIdleSeconds = 1;

/// Also calls `onIdle`, on the listening thread, whenever no connection has come for a while.
class Workers : public httplib::ThreadPool {
public:
    explicit Workers(std::function<void()> onIdle) : ThreadPool(kThreads), onIdle_(std::move(onIdle)) {}

private:
    void on_idle() override { onIdle_(); }

    std::function<void()> onIdle_;
};

void ServePicture(const httplib::Request& request, httplib::Response& response) {
    if (const auto bytes = PictureAsPng(request.matches[1].str())) {
        response.set_content(*bytes, "image/png");
    } else {
        response.status = 404;
    }
}

}  // namespace

struct LocalServer::Workings {
    int Bind() {
        int listener = -1;
        // This callback gives access to the raw socket, which is kept so that listen can be called
        // on it with kConnectionQueue.
        http.set_socket_options([&listener](socket_t socket) { listener = socket; });
        const int port = http.bind_to_any_port(kLoopback);
        if (port < 0) throw std::runtime_error("cannot start the local server on a loopback port");
        ::listen(listener, kConnectionQueue);
        return port;
    }

    void ServeApi(const httplib::Request& request, httplib::Response& response) {
        // Two workers may call at once, and an operation can change the ledger and the random
        // source.
        const std::scoped_lock lock(mutex);
        const auto answer = api->Answer({.method = request.method,
                                         .path = request.path,
                                         .protocol = request.get_param_value("svn"),
                                         .bundle = request.get_param_value("bundle"),
                                         .info = request.get_param_value("info"),
                                         .token = request.get_header_value("access_token"),
                                         .body = request.body});
        if (answer) {
            response.set_content(*answer, "application/json;charset=utf-8");
        } else {
            response.status = 404;
        }
    }

    void RetrySave() {
        const std::scoped_lock lock(mutex);
        api->RetrySave();
    }

    httplib::Server http;
    std::mutex mutex;
    // Empty until the port is known; it is filled before the listening thread starts, so a handler
    // finds it set.
    std::optional<LocalApi> api;
    std::thread thread;
};

LocalServer::LocalServer(LocalServerConfig config) : workings_(std::make_unique<Workings>()) {
    Workings& server = *workings_;
    // httplib takes ownership of the queue that this returns. The lambdas keep a reference to the
    // Workings, which stays in place on the heap.
    server.http.new_task_queue = [&server] { return new Workers([&server] { server.RetrySave(); }); };
    server.http.set_idle_interval(kIdleSeconds);
    // An idle connection would hold one of the few threads, and delay the game's exit.
    server.http.set_keep_alive_max_count(1);
    server.http.set_tcp_nodelay(true);
    server.http.set_payload_max_length(kLargestBody);
    baseUrl_ = "http://" + std::string(kLoopback) + ":" + std::to_string(server.Bind());
    server.api.emplace(std::move(config), baseUrl_ + "/pictures/");

    const auto serveApi = [&server](const auto& request, auto& response) { server.ServeApi(request, response); };
    // For /pictures/flags/us.png the group gives "flags/us". The API patterns allow no dot, so
    // they do not match such a path.
    server.http.Get(R"(/pictures/([\w/-]{1,80})\.png)", ServePicture);
    server.http.Get(R"([\w/]{1,80})", serveApi);
    server.http.Post(R"([\w/]{1,80})", serveApi);

    server.thread = std::thread([&server] { server.http.listen_after_bind(); });
    // Until it runs, it would not hear a request to stop.
    while (!server.http.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    workings_->http.stop();
    workings_->thread.join();
    // After the join no idle call comes any more, so this is the last chance to write a ledger
    // that the disk refused.
    workings_->RetrySave();
}

}  // namespace standins

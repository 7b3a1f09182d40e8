#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {

/// A scripted HTTP server on a free loopback port. Making one also has every frame finish the pending web requests.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// Path and query, as they were sent.
        std::string target;
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Answer {
        /// `Silent` answers nothing until the server goes; `Endless` never ends its body. After reading the request,
        /// `HangUp` closes the connection, `Reset` breaks it off, and `Cut` closes it halfway through the body.
        enum class Manner { Normal, Silent, Endless, HangUp, Reset, Cut };

        std::string body;
        int status = 200;
        /// The header "Location", if not empty.
        std::string location;
        Manner manner = Manner::Normal;
    };

    /// Runs on a thread of the server.
    using Handler = std::function<Answer(const Request&)>;
    enum class Security { Plain, SelfSigned };

    explicit LoopbackServer(Security security = Security::Plain);
    ~LoopbackServer();

    /// "http://127.0.0.1:port"
    std::string address() const;

    /// Replaces what `path` answers. A path that was given nothing answers 404.
    void On(const std::string& path, Handler handler);
    /// One answer for each request; the last one stays.
    void On(const std::string& path, std::vector<Answer> answers);
    void On(const std::string& path, Answer answer);

    /// Oldest first; those to `path` only, unless it is empty.
    std::vector<Request> requests(const std::string& path = {}) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine::test

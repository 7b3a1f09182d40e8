#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

struct WebRequest {
    /// Only http and https are spoken.
    std::string address;
    /// With a body, even an empty one, the request is a POST; without, a GET.
    std::optional<std::string> body;
    /// They go to the address's own origin only, never to another that a redirect names.
    std::vector<std::pair<std::string, std::string>> headers;
    /// For the whole exchange, in frame time: a paused game does not give up on an answer that is lying ready.
    double timeoutSeconds = 60;
    std::size_t mostAnswerBytes = std::size_t{1} << 20;
    /// Refuses plain http, except for a request that begins and stays on this machine.
    bool confidential = false;
};

struct WebResponse {
    bool ok() const { return error.empty(); }

    /// 0 if no answer began.
    int status = 0;
    std::string body;
    /// Why it failed: it was refused, broke off, timed out or grew too large, or its status is 400 or above.
    std::string error;
    /// A connection to the server was made, so the request may have been carried out, however it ended.
    bool reached = false;
    /// The answer came to its end, whatever its status. A request that reached the server without one may have been
    /// carried out with nobody told.
    bool whole = false;
};

/// HTTP without blocking a frame. Certificates are verified, and loopback addresses bypass any proxy.
class Web {
public:
    /// Never throws, and ends in a later frame.
    static Task<WebResponse> Send(WebRequest request);

    /// For a virtual clock, whose frames outrun any network. From now on each frame begins by seeing every request to
    /// its end, one after the other, so that a run can be repeated exactly. A request that stays silent for
    /// `mostSilentSeconds` of real time is taken to have timed out, which spares waiting for a dead server.
    static void FinishEachFrame(double mostSilentSeconds = std::numeric_limits<double>::infinity());
    /// Also for a virtual clock, on which a server cannot be slow by itself: from now on no request ends sooner than
    /// `seconds()` of frame time after it was sent.
    static void AddLatency(std::function<double()> seconds);
    /// The same, for each request by its address.
    static void AddLatency(std::function<double(const std::string& address)> seconds);
    /// Back to requests that take as many frames as they need.
    static void RunFreely();

    /// The loop's step: moves the requests on, and resumes those who await the ones that have ended.
    static void Step();
    /// Drops every request; whoever awaits one ends too.
    static void CancelAll();
};

}  // namespace engine

/*
 * Runs requests against servers on this machine and checks what comes back, what the servers saw,
 * and which error a refused or stalled request ends in. Most tests go through Exchange, which
 * sends, runs frames and then reads the finished task. The time-out and free-running tests hold
 * the task themselves, since they check it between frames. A server is given its answers by path
 * before the request goes out, and its record is read afterwards.
 */
#include <gmock/gmock.h>

#include "engine/net/Origin.h"
#include "engine/net/Web.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/LoopbackServer.h"

namespace engine {
namespace {

using test::LoopbackServer;
using testing::HasSubstr;
using Answer = LoopbackServer::Answer;

// The task must still be open when Send returns, even for an address that is refused outright: the
// cases in RefusesWhatIsUnsafe come through here too, so an error is delivered in a frame like an
// answer.
WebResponse Exchange(WebRequest request) {
    const Task<WebResponse> task = Web::Send(std::move(request));
    EXPECT_FALSE(task.done());
    test::RunFrames();
    return task.Result();
}

TEST(Web, GetsAndPostsPastAnyProxy) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    LoopbackServer server;
    // The explicit length keeps the zero byte: from the literal alone the string would end after
    // "x", with size 1 instead of 3. The second answer serves the second request to the path.
    server.On("/a", {{.body = std::string("x\0y", 3)}, {.status = 500}});

    EXPECT_EQ(Exchange({.address = server.address() + "/a?k=v", .headers = {{"token", "1"}}}).body.size(), 3);
    // An empty body still makes a POST; the GET above has none set at all.
    const WebResponse failed = Exchange({.address = server.address() + "/a", .body = ""});
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.status, 500);

    const auto seen = server.requests();
    EXPECT_EQ(seen.at(0).method + " " + seen[0].target, "GET /a?k=v");
    EXPECT_EQ(seen[0].headers.at("token"), "1");
    EXPECT_EQ(seen.at(1).method, "POST");
}

TEST(Web, ARedirectTakesHeadersToTheSameOriginOnly) {
    LoopbackServer first;
    LoopbackServer other;
    // A 307 repeats the POST with its body, a 302 turns it into a GET. The token goes along to /b,
    // on the same origin, and is dropped on the way to the other server.
    first.On("/a", Answer{.status = 307, .location = "/b"});
    first.On("/b", Answer{.status = 302, .location = other.address() + "/c"});
    other.On("/c", Answer{.body = "end"});

    EXPECT_EQ(Exchange({.address = first.address() + "/a", .body = "data", .headers = {{"token", "1"}}}).body, "end");
    EXPECT_EQ(first.requests("/b").at(0).body, "data");
    EXPECT_TRUE(first.requests("/b")[0].headers.contains("token"));
    EXPECT_EQ(other.requests().at(0).method, "GET");
    EXPECT_FALSE(other.requests()[0].headers.contains("token"));
}

TEST(Web, SaysWhetherARequestMayHaveReachedTheServer) {
    LoopbackServer server;
    server.On("/bad", Answer{.status = 502});
    server.On("/away", Answer{.status = 307, .location = "http://127.0.0.1:1/"});
    server.On("/quiet", Answer{.manner = Answer::Manner::Silent});
    Web::FinishEachFrame(0.05);
    // In the first three cases a server already held the POST when it failed, so sending it again
    // might do the work twice. In the last, no connection was made.
    const std::pair<std::string, bool> cases[] = {{server.address() + "/bad", true},
                                                  {server.address() + "/away", true},
                                                  {server.address() + "/quiet", true},
                                                  {"http://127.0.0.1:1/", false}};
    for (const auto& [address, reached] : cases) {
        const WebResponse response = Exchange({.address = address, .body = "pay"});
        EXPECT_FALSE(response.ok()) << address;
        EXPECT_EQ(response.reached, reached) << address;
    }
}

TEST(Web, RefusesWhatIsUnsafe) {
    LoopbackServer server;
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    server.On("/file", Answer{.status = 302, .location = "file:///etc/passwd"});
    server.On("/away", Answer{.status = 302, .location = "http://game.example.org/"});
    server.On("/loop", Answer{.status = 302, .location = "/loop"});
    server.On("/endless", Answer{.manner = Answer::Manner::Endless});
    // The "\r\n" in the token would end that header and start another, Evil, if it were sent as
    // given.
    const std::pair<WebRequest, const char*> cases[] = {
        {{.address = "file:///etc/passwd"}, "Not an http"},
        {{.address = server.address() + "/file"}, "Not an http"},
        {{.address = "http://game.example.org/", .confidential = true}, "Plain http"},
        {{.address = server.address() + "/away", .confidential = true}, "Plain http"},
        {{.address = server.address(), .headers = {{"token", "a\r\nEvil: 1"}}}, "line break"},
        {{.address = server.address() + "/loop"}, "Too many"},
        {{.address = server.address() + "/endless"}, "too large"},
        {{.address = impostor.address()}, "certificate"},
    };
    for (const auto& [request, error] : cases) EXPECT_THAT(Exchange(request).error, HasSubstr(error));
    // The certificate is rejected during the handshake, before a request is written.
    EXPECT_TRUE(impostor.requests().empty());
}

TEST(Web, ASilentServerTimesOut) {
    LoopbackServer server;
    server.On("/", Answer{.manner = Answer::Manner::Silent});
    Web::FinishEachFrame(0.05);
    EXPECT_EQ(Exchange({.address = server.address()}).error, "Request timeout");

    Web::RunFreely();
    const Task<WebResponse> task = Web::Send({.address = server.address(), .timeoutSeconds = 15});
    // 14.9 s is just short of the limit and 0.2 s more makes 15.1, which pins the time-out between
    // the two.
    test::RunSeconds(14.9);
    EXPECT_FALSE(task.done());
    test::RunSeconds(0.2);
    EXPECT_EQ(task.Result().error, "Request timeout");
}

TEST(Web, AnswersArriveWhileFramesGoOn) {
    LoopbackServer server;
    server.On("/", Answer{.body = "here"});
    Web::RunFreely();
    // Both limits are huge so that neither ends the wait before the real answer arrives, however
    // many frames go by first.
    const Task<WebResponse> task = Web::Send({.address = server.address(), .timeoutSeconds = 1e6});
    ASSERT_TRUE(test::RunUntil([&] { return task.done(); }, 1e6));
    EXPECT_EQ(task.Result().body, "here");
}

TEST(Origin, TellsThisMachineFromLookAlikes) {
    for (const char* address : {"http://127.0.0.1:80/", "http://LocalHost", "http://[::1]:8/", "http://127.9.9.9"}) {
        EXPECT_TRUE(Origin::Of(address)->loopback()) << address;
    }
    for (const char* address : {"http://127.0.0.1.example.org", "http://localhost@example.org", "http://128.0.0.1"}) {
        EXPECT_FALSE(Origin::Of(address)->loopback()) << address;
    }
}

}  // namespace
}  // namespace engine

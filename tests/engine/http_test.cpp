/*
 * Sends requests through the HTTP client to a real httplib server on the loopback address. The
 * fixture starts the server on its own thread and puts its address in `root`, which the shared
 * Send() and Fetch() add to bare paths. Most tests send, let the network settle and then run a
 * frame, because calls end only in a frame. Others leave out the settling, to show that frames
 * alone are enough or what a silent server does. Launch settings and reachability are static, so
 * the destructor resets them.
 */
#include "engine/net/http.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "http_fixture.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class HttpTest : public HttpFixture {
protected:
    HttpTest() {
        // Answers "method|content type|X-Note|body", so a header that was not sent shows as an
        // empty field.
        auto echo = [](const httplib::Request& request, httplib::Response& reply) {
            reply.body = fmt::format("{}|{}|{}|{}", request.method, request.get_header_value("Content-Type"),
                                     request.get_header_value("X-Note"), request.body);
        };
        server.Get("/echo", echo).Put("/echo", echo).Post("/echo", echo);
        server.Get("/missing", [](const auto&, auto& reply) {
            reply.status = 404;
            reply.body = "no such thing";
        });
        server.Get("/escape", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server.Get("/token", [](const httplib::Request& request, httplib::Response& reply) {
            reply.body = request.get_header_value("Authorization");
        });
        // `root` is not set yet at this point, but OtherName() is called only when a request comes
        // in.
        server.Get("/elsewhere", [this](const auto&, auto& reply) { reply.set_redirect(OtherName() + "/token"); });
        server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(50ms); });
        // Holds its request until the destructor sets `testOver`. The handler owns its copy of the
        // shared future, so it can be called more than once.
        server.Get("/hang", [over = testOver.get_future().share()](const auto&, auto&) { over.wait(); });
        server.set_keep_alive_max_count(1);
        // The system picks a free port. Binding before the thread starts means the address is
        // known here and test runs side by side do not clash.
        root = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // The handlers of "/hang" must be let go before the server is stopped, since it waits for its
    // running handlers and would otherwise never finish.
    ~HttpTest() override {
        Settings::Launch() = {};
        Http::SetReachable(true);
        Http::Transfer();
        testOver.set_value();
        server.stop();
    }

    /// The same server, by a name that makes it another.
    std::string OtherName() const { return ReplaceAll(root, "127.0.0.1", "localhost"); }

    std::promise<void> testOver;
    httplib::Server server;
    // Declared after `server`, so it is destroyed, and thereby joined, while the server still
    // exists.
    std::jthread serving;
};

TEST_F(HttpTest, SendsMethodHeadersAndBody) {
    // The blank and line break after the address are dropped, or the path would not match.
    EXPECT_EQ(Fetch({.url = "/echo \n", .headers = {{"X-Note", "hi"}}})->body, "GET||hi|");
    EXPECT_EQ(Fetch({.method = HttpMethod::Put, .url = "/echo", .body = "{}", .contentType = "a/b"})->body,
              "PUT|a/b||{}");
    // A content type given as a header is used whatever its case, and is not sent a second time or
    // replaced by a default.
    EXPECT_EQ(Fetch({.method = HttpMethod::Post, .url = "/echo", .headers = {{"content-type", "c/d"}}})->body,
              "POST|c/d||");
    EXPECT_EQ(Fetch(Http::FormPost("/echo", {{"row", "a&b=é"}, {"n", ""}}))->body,
              "POST|application/x-www-form-urlencoded||row=a%26b%3D%C3%A9&n=");
}

TEST_F(HttpTest, TheServersTokenGoesToItAlone) {
    Settings::Launch() = {.serverUrl = root, .serverToken = "the-token-of-the-server"};
    EXPECT_EQ(Fetch({.url = "/token"})->body, "Bearer the-token-of-the-server");
    // A scheme in capitals and a query do not make it another server.
    EXPECT_EQ(Fetch({.url = ReplaceAll(root, "http:", "HTTP:") + "/token?x"})->body, "Bearer the-token-of-the-server");
    // "localhost" reaches the same server, but the name differs from the one in the settings, so
    // the token stays behind.
    EXPECT_EQ(Fetch({.url = OtherName() + "/token"})->body, "");
    EXPECT_THAT(Fetch({.url = root + "@" + OtherName().substr(7) + "/token"})->body,
                testing::Not(testing::HasSubstr("the-token-of-the-server")))
        << "the part before @ names a user, not the host";
    EXPECT_EQ(Fetch({.url = "/elsewhere"})->body, "") << "not even by a redirect";

    // With an empty token the header is left out altogether, not sent as a bare "Bearer".
    Settings::Launch().serverToken.clear();
    EXPECT_EQ(Fetch({.url = "/token"})->body, "");
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBody) {
    auto call = Fetch({.url = "/missing"});
    EXPECT_EQ(call->result, HttpResult::HttpError);
    EXPECT_EQ(call->status, 404);
    EXPECT_EQ(call->body, "no such thing");
    // The status counts as a failure and sets an error text, yet the body can still be read.
    EXPECT_NE(call->error, "");
}

TEST_F(HttpTest, WhatCannotOrMayNotBeFetchedIsATransportError) {
    // The list mixes a port where nothing should listen, schemes that are refused directly or
    // after a redirect, a reply of six bytes ("GET|||") against a limit of three, and a header
    // value whose line break would add a second header.
    const std::vector<HttpRequest> requests{
        {.url = "http://127.0.0.1:1/"},
        {.url = "file:///etc/passwd"},
        {.url = ""},
        {.url = "/escape"},
        {.url = "/echo", .maxReplySize = 3},
        {.url = "/echo", .headers = {{"X-Note", "a\r\nCookie: b"}}},
    };
    for (const HttpRequest& request : requests) {
        auto call = Fetch(request);
        EXPECT_EQ(call->result, HttpResult::TransportError) << request.url;
        EXPECT_EQ(call->body, "");
        EXPECT_NE(call->error, "");
    }
    // A failed call is announced too, even one that never got as far as the network.
    EXPECT_EQ(completed.size(), requests.size());
}

TEST_F(HttpTest, FramesAloneCarryARequestThrough) {
    auto call = Send({.url = "/slow"});
    // No Settle() here. The limit gives the 50 ms answer at least ten seconds before the test
    // fails.
    for (int frame = 0; frame < 5000 && !call->IsFinished(); ++frame) {
        Frames();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(call->Succeeded());
}

TEST_F(HttpTest, SettledCallsCompleteInSendingOrder) {
    Send({.url = "/slow"});
    // This fails without any server and would be done long before "/slow", so only the sending
    // order can put it second.
    Send({.url = "nonsense"});
    Fetch({.url = "/echo"});
    EXPECT_THAT(completed, ElementsAre(root + "/slow", "nonsense", root + "/echo"));
}

TEST_F(HttpTest, ASilentServerIsWaitedForOnceAndThenTimesOut) {
    auto call = Send({.url = "/hang", .timeout = 30});
    // The first call gives up after 20 ms. The next may wait a day, but must return at once
    // because this request has been waited for already.
    Http::Settle(20ms);
    Http::Settle(24h);
    Pass(29);
    EXPECT_FALSE(call->IsFinished());
    // 29 and 2 make 31, just past the timeout of 30. It runs on the game's time, so the test need
    // not wait that long.
    Pass(2);
    EXPECT_EQ(call->error, "Request timeout");
    EXPECT_EQ(completed.size(), 1);
}

TEST_F(HttpTest, GoingOfflineFailsCallsOnTheNextFrame) {
    auto inFlight = Send({.url = "/hang"});
    Frames();
    Http::SetReachable(false);
    auto later = Send({.url = "/echo"});
    // The network is back before any frame has run. Both calls must fail even so, and nobody is
    // told until the next frame.
    Http::SetReachable(true);
    EXPECT_THAT(completed, IsEmpty());
    Frames();
    EXPECT_EQ(inFlight->result, HttpResult::TransportError);
    EXPECT_EQ(later->result, HttpResult::TransportError);
}

TEST_F(HttpTest, ACompletionMayAbortAndSend) {
    std::shared_ptr<HttpCall> aborted;
    // Sent past the fixture's Send(), so "first" never shows up in `completed`. `aborted` is
    // captured by reference because it is filled in only below, before the frame that runs this.
    Http::Send({.url = "first"}, {this, [&](const HttpCall&) {
                                      aborted->Abort();
                                      Send({.url = "third"});
                                  }});
    aborted = Send({.url = "/echo"});
    Http::Settle();
    Frames();
    EXPECT_EQ(aborted->result, HttpResult::TransportError);
    // The aborted call is not announced, and "third", sent from inside a completion, ends only on
    // the next frame.
    EXPECT_THAT(completed, IsEmpty());
    Frames();
    EXPECT_THAT(completed, ElementsAre("third"));
}

}  // namespace
}  // namespace pemmle

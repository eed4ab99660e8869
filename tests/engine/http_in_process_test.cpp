// Requests to a server inside the process: answered off the main thread, handed over on a later frame, and treated
// by the network's state and the faults as any other.
#include <future>
#include <thread>

#include "engine/net/curl_library.h"
#include "engine/net/http.h"
#include "engine/net/in_process.h"
#include "http_fixture.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The top-level name "invalid" is reserved and never resolves, so a request that missed the
// in-process server would reach no real host.
constexpr const char* kOrigin = "http://here.invalid";

// Serves `kOrigin` with a handler that echoes each request. The handler runs on another thread, so
// what it shares with the tests is atomic, locked or a future.
class InProcess : public HttpFixture {
protected:
    InProcess() {
        root = kOrigin;
        Http::ServeInProcess(kOrigin, [this](const HttpRequest& request) {
            // The count goes up before the wait, so a test can tell that the handler has begun and
            // is being held.
            if (request.url.ends_with("/wait")) {
                ++waits;
                released.wait();
            }
            std::string headers;
            for (const auto& [name, value] : request.headers) headers += fmt::format("{}={};", name, value);
            // Taken only after the wait above, so a held request does not hold the lock as well.
            const std::lock_guard lock(mutex);
            threads.push_back(std::this_thread::get_id());
            return HttpAnswer{.status = request.url.ends_with("/missing") ? 404 : 200,
                              .body = fmt::format("{} {} {}|{}", Http::MethodName(request.method), request.url, headers,
                                                  request.body)};
        });
    }

    // Release comes first, because stopping the server waits for a handler that is still running.
    // The server is stopped here, while the members its handler uses still exist. Faults and
    // reachability are static and would carry over to the next test.
    ~InProcess() override {
        Release();
        Http::ServeInProcess(kOrigin, {});
        Http::SetFaults({});
        Http::SetReachable(true);
    }

    // May be called again, as the destructor does after a test has released: a second set_value()
    // on the promise would throw.
    void Release() {
        if (!isReleased) release.set_value();
        isReleased = true;
    }

    std::promise<void> release;
    // Made from `release`, so it has to be declared after it.
    std::shared_future<void> released = release.get_future().share();
    bool isReleased = false;
    std::atomic<int> waits = 0;
    std::mutex mutex;
    std::vector<std::thread::id> threads;
};

TEST_F(InProcess, AnswersOffTheMainThreadWithWhatWouldBeSentAndOpensNoLibcurl) {
    EXPECT_EQ(Fetch({.url = "/a?b=1", .headers = {{"X-Note", "hi"}}})->body,
              "GET http://here.invalid/a?b=1 X-Note=hi;|");
    // The origin matches in any case, while the handler gets the address as it was written. The
    // content type arrives as a header.
    EXPECT_EQ(
        Fetch({.method = HttpMethod::Put, .url = "HTTP://Here.Invalid/b", .body = "{}", .contentType = "a/b"})->body,
        "PUT HTTP://Here.Invalid/b Content-Type=a/b;|{}");
    // The "é" becomes its two UTF-8 bytes, %C3%A9, and a space becomes %20 rather than "+". The
    // marks "-._~" stay as they are.
    EXPECT_EQ(Fetch(Http::FormPost("/c", {{"row", "a&b=é -._~"}}))->body,
              "POST http://here.invalid/c Content-Type=application/x-www-form-urlencoded;|row=a%26b%3D%C3%A9%20-._~");

    auto missing = Fetch({.url = "/missing"});
    EXPECT_EQ(missing->result, HttpResult::HttpError);
    EXPECT_EQ(missing->status, 404);
    EXPECT_THAT(missing->body, testing::StartsWith("GET"));
    // The echo is longer than ten bytes, so the call ends with an error.
    EXPECT_EQ(Fetch({.url = "/long", .maxReplySize = 10})->error, "The reply is too long");

    // Read without the lock, since the calls above have all ended and no handler is running.
    EXPECT_THAT(threads, testing::Each(testing::Ne(std::this_thread::get_id())));
    EXPECT_EQ(Fetch({.url = "file:///etc/passwd"})->result, HttpResult::TransportError);
    // Checked last, so that it covers the refused file address as well.
    EXPECT_FALSE(CurlLibrary::IsOpen());
}

TEST_F(InProcess, OnlyItsOwnOriginIsServedHere) {
    // Made apart from the fixture's server, only to ask which addresses it takes.
    const InProcessServer server(kOrigin, [](const HttpRequest&) { return HttpAnswer(); });
    for (const char* url :
         {"http://here.invalid", "http://here.invalid/x", "http://HERE.invalid?x", "http://here.invalid#x"}) {
        EXPECT_TRUE(server.Serves(url)) << url;
    }
    // The origin must be followed by the end, "/", "?" or "#". Otherwise the host may go on, as in
    // "invalidly", or turn out to be a user name before "@". A written port 80 counts as another
    // origin.
    for (const char* url : {"http://here.invalidly/", "http://here.invalid.example/", "http://here.invalid@elsewhere/",
                            "http://here.invalid:80/", "https://here.invalid/", "http://here.inv"}) {
        EXPECT_FALSE(server.Serves(url)) << url;
    }
}

TEST_F(InProcess, ASlowAnswerHoldsUpNoFrame) {
    auto call = Send({.url = "/wait"});
    auto after = Send({.url = "/after"});
    // The handler is blocked all this time, so frames that waited for it would hang the test here.
    Frames(30);
    EXPECT_FALSE(call->IsFinished());
    EXPECT_FALSE(after->IsFinished()) << "one at a time, in the order sent";
    Release();
    Http::Settle();
    EXPECT_FALSE(call->IsFinished()) << "only a frame hands it over";
    Frames();
    EXPECT_THAT(completed, ElementsAre("http://here.invalid/wait", "http://here.invalid/after"));
}

TEST_F(InProcess, AnEndThatNeedNotWakeTheGameWaitsForTheNextFrameAndSaysWhenItCame) {
    auto quiet = Send({.url = "/wait", .wakes = false});
    Frames();
    EXPECT_TRUE(Http::HasPending()) << "on its way, it wants frames like any other";
    Release();
    Http::Settle();
    EXPECT_FALSE(Http::HasPending()) << "its answer is in";
    // Read after the answer is in and before the long step, so a time taken at the hand-over would
    // come out later than this.
    const UtcTime cameIn = Time::UtcNow();
    Loop::Step(20);
    EXPECT_TRUE(quiet->Succeeded()) << "handed over by the next frame, however long after";
    EXPECT_EQ(quiet->endedAt, cameIn);

    auto waking = Send({.url = "/a"});
    Http::Settle();
    // The same point as with `quiet` above, but this call wakes the game, so it stays pending
    // until a frame hands it over.
    EXPECT_TRUE(Http::HasPending()) << "its answer wakes the game";
    const UtcTime answered = Time::UtcNow();
    Frames();
    EXPECT_TRUE(waking->Succeeded());
    EXPECT_EQ(waking->endedAt, answered);

    Http::SetReachable(false);
    const UtcTime failed = Time::UtcNow();
    // With no network the call has its end as soon as it is sent, so `endedAt` is the time of
    // sending and not of the frame five later.
    auto offline = Send({.url = "/b", .wakes = false});
    EXPECT_FALSE(Http::HasPending()) << "a failure is an end too";
    Loop::Step(5);
    EXPECT_EQ(offline->error, "No network");
    EXPECT_EQ(offline->endedAt, failed);
    EXPECT_THAT(completed, ElementsAre("http://here.invalid/wait", "http://here.invalid/a", "http://here.invalid/b"));
}

TEST_F(InProcess, TheNetworksStateAndTheFaultsApply) {
    // Faults are chosen by the end of the address. An empty HttpFault leaves the request alone.
    Http::SetFaults([](const HttpRequest& request) {
        if (request.url.ends_with("/refused")) return HttpFault{.refuse = true};
        if (request.url.ends_with("/status")) return HttpFault{.status = 503, .body = "busy"};
        if (request.url.ends_with("/cut")) return HttpFault{.cutAfter = 3};
        if (request.url.ends_with("/late")) return HttpFault{.delay = 2};
        return HttpFault();
    });
    EXPECT_EQ(Fetch({.url = "/refused"})->error, "Connection refused");
    EXPECT_EQ(Fetch({.url = "/status"})->body, "busy");
    // The reply is cut after three bytes. What had come by then, "GET", is kept, though the call
    // counts as failed.
    auto cut = Fetch({.url = "/cut"});
    EXPECT_EQ(cut->result, HttpResult::TransportError);
    EXPECT_EQ(cut->body, "GET");

    auto late = Send({.url = "/late"});
    Pass(1);
    EXPECT_FALSE(late->IsFinished());
    // 1 and 1.5 together pass the delay of 2. Only then is the request answered on the server's
    // thread, hence the Settle() that follows.
    Pass(1.5f);
    Http::Settle();
    Frames();
    EXPECT_TRUE(late->Succeeded());

    // The handler is still held, so this call ends by the loss of the network and not by an
    // answer.
    auto inFlight = Send({.url = "/wait"});
    Frames();
    Http::SetReachable(false);
    Frames();
    EXPECT_EQ(inFlight->result, HttpResult::TransportError);
    EXPECT_EQ(Fetch({.url = "/offline"})->error, "No network");
}

TEST_F(InProcess, StoppingFailsTheRequestsThatWait) {
    auto answered = Send({.url = "/wait"});
    auto waiting = Send({.url = "/next"});
    Frames();
    while (waits == 0) std::this_thread::yield();
    // Stopping blocks this thread until the running handler returns, so the release has to come
    // from another one. The pause lets the stop begin while "/wait" is still held.
    std::jthread releasing([this] {
        std::this_thread::sleep_for(20ms);
        Release();
    });
    Http::ServeInProcess(kOrigin, {});
    Frames();
    // The request already in the handler gets its answer. The one queued behind it fails.
    EXPECT_TRUE(answered->Succeeded());
    EXPECT_EQ(waiting->error, "The server has stopped");
}

}  // namespace
}  // namespace pemmle

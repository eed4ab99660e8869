// Web requests. They never block a frame, and end at the start of a later one. Main thread only.
//
//     Http::Send({.method = HttpMethod::Put, .url = url, .body = json}, {this, &Client::OnReply});
//
//     auto call = Http::Send({.url = url});      // or in a routine
//     co_await *call;
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"

namespace pemmle {

enum class HttpMethod { Get, Put, Post };

/// Names and values, in order: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  ///< http or https; blanks around it are dropped
    HttpFields headers;
    std::string body;
    std::string contentType;               ///< of the body; "application/octet-stream" when empty
    float timeout = 0;                     ///< unscaled seconds for the whole request; 0 for none
    std::size_t maxReplySize = 32u << 20;  ///< a longer reply is a transport error
    /// Whether its end wakes a game at rest. An end that need not is handed over at the start of the next frame that
    /// runs for something else, and `HttpCall::endedAt` says when it came.
    bool wakes = true;
};

enum class HttpResult {
    InProgress,
    Done,
    HttpError,       ///< the server answered with a status of 400 or more; the body is kept
    TransportError,  ///< no whole answer: offline, unreachable, timed out, aborted, too long, a bad address
};

/// A request on its way, and then its reply. It goes on whether or not the sender keeps this.
struct HttpCall : std::enable_shared_from_this<HttpCall> {
    HttpRequest request;
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string body;
    std::string error;  ///< empty unless it failed
    std::size_t bytesReceived = 0;
    float progress = 0;  ///< from 0 to 1, where the server tells the length
    /// The wall clock when the client first saw the reply in, or the failure, which may be some frames before the
    /// call is handed over. Set once it has ended.
    std::optional<UtcTime> endedAt;

    bool IsFinished() const { return result != HttpResult::InProgress; }
    bool Succeeded() const { return result == HttpResult::Done; }
    /// Ends an unfinished call at once as a transport error. Its completion is not called.
    void Abort();
    Wait AsWait() const;
};

/// What a server in this process answers.
struct HttpAnswer {
    int status = 200;
    std::string body;
};

/// How a bad network or server treats one request.
struct HttpFault {
    double delay = 0;     ///< unscaled seconds before the request leaves
    bool refuse = false;  ///< no connection is made
    int status = 0;       ///< when set, this and `body` answer in the server's place
    std::string body;
    std::optional<std::size_t> cutAfter;  ///< the connection breaks after so many bytes of the reply
};

namespace Http {

std::shared_ptr<HttpCall> Send(HttpRequest request, Action<const HttpCall&> completed = {});

/// The headers that go with the request: its own, and the type of a body that names none.
HttpFields HeadersSent(const HttpRequest& request);

/// A POST of `fields` as application/x-www-form-urlencoded.
HttpRequest FormPost(std::string url, const HttpFields& fields);
/// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
/// "GET", "PUT" or "POST".
const char* MethodName(HttpMethod method);

/// Whether the device has a network. Without one, requests end as transport errors, those in flight too.
bool IsReachable();
void SetReachable(bool reachable);

/// From now on, requests to `origin` (a scheme and host, such as "http://backend.invalid") are answered by `answer`
/// without a socket, and libcurl is not needed for them. It is called on a thread of the client's own, one request at
/// a time, with the headers that would be sent; the calls end at the start of a later frame like any other, and the
/// network's state and the faults apply to them alike. An empty `answer` stops that, once the answer under way is
/// given; the requests that wait for theirs fail.
void ServeInProcess(std::string origin, std::function<HttpAnswer(const HttpRequest&)> answer);

/// Every request, as it is sent.
Signal<const HttpRequest&>& Sent();

/// For tests: `choose` is asked about every request from now on.
void SetFaults(std::function<HttpFault(const HttpRequest&)> choose);

/// For a hand-stepped clock: blocks while the requests in flight run, one after another, so that the next frame
/// completes them in the order they were sent. One that outlasts `patience` is left running and not waited for again.
void Settle(std::chrono::milliseconds patience = std::chrono::seconds(3));

/// For the frame loop: moves bytes without completing anything, which is all that happens in the background.
void Transfer();
/// For the frame loop: moves bytes, then completes the calls that have ended.
void Update();
/// Aborts every call.
void AbortAll();
/// Whether a request is on its way, or its end not yet handed over, leaving out the ends that do not wake the game.
bool HasPending();

}  // namespace Http
}  // namespace pemmle

/*
 * Keeps requests in one list and moves them along each time the frame loop calls in. `Send` only
 * queues; `Transfer` or `Settle` starts a request, either with the server in this process or with
 * libcurl. An end is at first known only to the list's entry, and `Update` brings it to the call
 * through `Report` and then runs the completion. Finished entries stay in the list until the next
 * `Transfer` erases them. Everything here shares one client object without a lock.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <list>
#include <utility>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/net/curl_library.h"
#include "engine/net/http_transfer.h"
#include "engine/net/in_process.h"

namespace pemmle {
namespace {

// The longest that `Settle` sleeps in one poll before it looks at its deadline again.
constexpr int kPollMilliseconds = 20;
constexpr int kFirstErrorStatus = 400;

/// A letter, a digit or one of "-._~", which an address carries as they are.
bool IsUnreserved(char each) {
    // Plain comparisons of ASCII ranges, so the answer does not hang on the locale, and the bytes
    // of a UTF-8 letter outside ASCII do not count as letters.
    const bool isLetter = (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z');
    return isLetter || (each >= '0' && each <= '9') || std::string_view("-._~").find(each) != std::string_view::npos;
}

/// Checked before libcurl is opened for it.
bool IsWebAddress(const std::string& url) {
    const std::string lowered = ToLower(url);
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

/// A call between `Send` and its completion.
struct Pending {
    // Shared with the sender, who can end it directly through `Abort`. That is why `HasEnded` asks
    // the call as well as the fields here.
    std::shared_ptr<HttpCall> call;
    Action<const HttpCall&> completed;
    // Unscaled time of the `Send`. The timeout and a fault's delay both count from here: with a
    // delay of 10 and a timeout of 5, the request fails after 5 seconds without having left.
    double sentAt = 0;
    /// Exactly one of these carries it, once it has left.
    std::unique_ptr<HttpTransfer> transfer;
    std::shared_ptr<InProcessServer::Job> job;
    /// Why it failed without libcurl's say. The call only learns of it at a frame's start.
    std::string failure;
    bool waitedFor = false;
    HttpFault fault;

    /// Whether a fault keeps it from the network, for now or for good.
    bool IsHeld() const { return fault.delay > 0 || fault.refuse || fault.status != 0; }

    bool HasLeft() const { return transfer || job; }

    bool HasEnded() const {
        return call->IsFinished() || !failure.empty() || (transfer && transfer->HasEnded()) || (job && job->answered);
    }

    // The first end wins: a timeout or a lost network does not replace a reply that is already in.
    // Dropping the transfer takes it off libcurl's multi handle, so no more bytes arrive for it.
    void Fail(std::string why) {
        if (HasEnded()) return;
        failure = std::move(why);
        transfer.reset();
        job.reset();
    }
};

struct Client {
    // A list, because `Update` holds a reference to an entry while its completion may append
    // others; appending to a list moves nothing.
    std::list<Pending> pending;
    bool reachable = true;
    Signal<const HttpRequest&> sent;
    std::function<HttpFault(const HttpRequest&)> chooseFault;
    std::unique_ptr<InProcessServer> inProcess;
    /// Made with the first transfer, so that libcurl is opened only for a request that needs it.
    CURLM* multi = nullptr;
};

Client& TheClient() {
    // Never deleted, so requests still pending at exit are not torn down among the other statics.
    static auto* client = new Client;
    return *client;
}

void EndWithTransportError(HttpCall& call, std::string error) {
    call.result = HttpResult::TransportError;
    call.error = std::move(error);
}

CURLM* Multi() {
    // One multi handle carries all transfers. What is thrown here is caught in `EnsureStarted` and
    // becomes the failure of that one request.
    Client& client = TheClient();
    if (!client.multi) client.multi = CurlLibrary::Get().multiInit();
    if (!client.multi) throw std::runtime_error("Cannot start a request");
    return client.multi;
}

void EnsureStarted(Pending& pending) {
    // Makes repeated calls harmless, since `Transfer` comes here for each entry every time. A held
    // request passes once its delay is set to 0, unless the fault also refuses or answers it.
    if (pending.HasLeft() || pending.HasEnded() || pending.IsHeld()) return;
    try {
        InProcessServer* inProcess = TheClient().inProcess.get();
        // Asked before the scheme is checked and before `Multi`, so a request served here does not
        // open libcurl.
        if (inProcess && inProcess->Serves(pending.call->request.url)) {
            HttpRequest asked = pending.call->request;
            asked.headers = Http::HeadersSent(asked);
            pending.job = inProcess->Ask(std::move(asked));
        } else if (!IsWebAddress(pending.call->request.url)) {
            pending.Fail("Only http and https addresses can be requested");
        } else {
            pending.transfer = std::make_unique<HttpTransfer>(Multi(), *pending.call);
        }
    } catch (const std::exception& error) {
        pending.Fail(error.what());
    }
}

/// Moves whatever bytes are ready, if libcurl has any to move.
void Perform() {
    if (TheClient().multi) HttpTransfer::Perform(TheClient().multi);
}

/// Notes when each call is first seen to have ended, which for an end that does not wake the game may be long before it
/// is handed over.
void NoteEnds() {
    for (Pending& pending : TheClient().pending) {
        if (!pending.call->endedAt && pending.HasEnded()) pending.call->endedAt = Time::UtcNow();
    }
}

/// Hands the answer of a server in this process to the call, as a transfer would its reply.
void ReportAnswer(HttpCall& call, InProcessServer::Job& job) {
    if (!job.answered) return;
    // The job's texts can be moved out because the call is finished after this, and `Update` does
    // not report a finished call again.
    if (!job.failure.empty()) return EndWithTransportError(call, std::move(job.failure));
    if (job.answer.body.size() > call.request.maxReplySize) return EndWithTransportError(call, "The reply is too long");
    call.status = job.answer.status;
    call.body = std::move(job.answer.body);
    call.bytesReceived = call.body.size();
    call.progress = 1;
    call.result = call.status < kFirstErrorStatus ? HttpResult::Done : HttpResult::HttpError;
    if (!call.Succeeded()) call.error = fmt::format("HTTP error {}", call.status);
}

void FailAllIfOffline() {
    if (Http::IsReachable()) return;
    for (Pending& pending : TheClient().pending) pending.Fail("No network");
}

void ApplyFault(Pending& pending) {
    HttpFault& fault = pending.fault;
    HttpCall& call = *pending.call;
    // With no delay this never returns, so a fault that only cuts the reply goes straight on.
    if (Time::Unscaled() - pending.sentAt < fault.delay) return;
    fault.delay = 0;
    if (fault.refuse) {
        EndWithTransportError(call, "Connection refused");
    } else if (fault.status != 0) {
        call.status = fault.status;
        call.body = fault.body;
        call.result = fault.status < kFirstErrorStatus ? HttpResult::Done : HttpResult::HttpError;
        if (!call.Succeeded()) call.error = fmt::format("HTTP {}", fault.status);
    } else if (fault.cutAfter && call.body.size() > *fault.cutAfter) {
        call.body.resize(*fault.cutAfter);
        EndWithTransportError(call, "Connection lost");
    }
    if (call.IsFinished()) call.bytesReceived = call.body.size();
}

/// Brings the call up to date with what has happened to it.
void Report(Pending& pending) {
    const float timeout = pending.call->request.timeout;
    // Checked before the transfer is reported, yet a reply that came in time still counts, because
    // `Fail` does nothing once the entry has ended.
    if (timeout > 0 && Time::Unscaled() - pending.sentAt >= timeout) pending.Fail("Request timeout");
    if (!pending.failure.empty()) return EndWithTransportError(*pending.call, pending.failure);
    if (pending.transfer) pending.transfer->Report();
    if (pending.job) ReportAnswer(*pending.call, *pending.job);
    if (pending.IsHeld() || pending.fault.cutAfter) ApplyFault(pending);
}

}  // namespace

void HttpCall::Abort() {
    if (!IsFinished()) EndWithTransportError(*this, "Request aborted");
}

Wait HttpCall::AsWait() const {
    // The wait holds a share of the call, so it can be asked even after the sender has let go.
    // This needs a call owned by a shared_ptr, as `Send` makes it.
    return {.isOver = [call = shared_from_this()] { return call->IsFinished(); }};
}

std::shared_ptr<HttpCall> Http::Send(HttpRequest request, Action<const HttpCall&> completed) {
    request.url = std::string(Trim(request.url));
    auto call = std::make_shared<HttpCall>();
    call->request = std::move(request);
    TheClient().pending.push_back({.call = call, .completed = std::move(completed), .sentAt = Time::Unscaled()});
    if (TheClient().chooseFault) TheClient().pending.back().fault = TheClient().chooseFault(call->request);
    // Comes after the entry is queued, so that a request sent offline is marked as failed too. The
    // call returned still reads as in progress until the next `Update`.
    FailAllIfOffline();
    Sent()(call->request);
    return call;
}

HttpRequest Http::FormPost(std::string url, const HttpFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each field adds at least "=", so an empty body marks the first field. The fields ("a b",
        // "1") and ("c", "&") give "a%20b=1&c=%26".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return {.method = HttpMethod::Post,
            .url = std::move(url),
            .body = std::move(body),
            .contentType = "application/x-www-form-urlencoded"};
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char each : text) {
        if (IsUnreserved(each)) {
            escaped += each;
        } else {
            // The cast keeps bytes from 0x80 up as two hex digits: the UTF-8 bytes C3 A9 become
            // "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(each));
        }
    }
    return escaped;
}

HttpFields Http::HeadersSent(const HttpRequest& request) {
    HttpFields headers = request.headers;
    auto isContentType = [](const auto& header) { return EqualsIgnoringCase(header.first, "Content-Type"); };
    // Names are compared without case, so a "content-type" of the caller's is not doubled. Without
    // any, libcurl would label the body as a form.
    if (request.method != HttpMethod::Get && std::ranges::none_of(headers, isContentType)) {
        headers.emplace_back("Content-Type",
                             request.contentType.empty() ? "application/octet-stream" : request.contentType);
    }
    return headers;
}

const char* Http::MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Put: return "PUT";
        case HttpMethod::Post: return "POST";
        case HttpMethod::Get: break;
    }
    return "GET";
}

bool Http::IsReachable() {
    return TheClient().reachable;
}

void Http::SetReachable(bool reachable) {
    TheClient().reachable = reachable;
    FailAllIfOffline();
}

void Http::ServeInProcess(std::string origin, std::function<HttpAnswer(const HttpRequest&)> answer) {
    std::unique_ptr<InProcessServer>& inProcess = TheClient().inProcess;
    // The old server is destroyed before the new one is built; assigning alone would have both
    // exist for a moment.
    inProcess.reset();
    if (answer) inProcess = std::make_unique<InProcessServer>(std::move(origin), std::move(answer));
}

Signal<const HttpRequest&>& Http::Sent() {
    return TheClient().sent;
}

void Http::SetFaults(std::function<HttpFault(const HttpRequest&)> choose) {
    TheClient().chooseFault = std::move(choose);
}

void Http::Settle(std::chrono::milliseconds patience) {
    for (Pending& pending : TheClient().pending) {
        // The order matters: a held request is skipped before it is marked, so a later `Settle`
        // can still wait for it.
        if (pending.IsHeld() || std::exchange(pending.waitedFor, true)) continue;
        EnsureStarted(pending);
        // Patience is counted anew for each request, so three that hang can block for three times
        // as long.
        const auto giveUpAt = std::chrono::steady_clock::now() + patience;
        if (pending.job && TheClient().inProcess) TheClient().inProcess->WaitFor(*pending.job, giveUpAt);
        while (pending.transfer && !pending.HasEnded() && std::chrono::steady_clock::now() < giveUpAt) {
            CurlLibrary::Get().multiPoll(TheClient().multi, nullptr, 0, kPollMilliseconds, nullptr);
            Perform();
        }
    }
    NoteEnds();
}

void Http::Transfer() {
    std::list<Pending>& all = TheClient().pending;
    // Erasing comes first, so an aborted transfer leaves libcurl before any more bytes move. If
    // nothing remains, libcurl is not touched.
    std::erase_if(all, [](const Pending& pending) { return pending.call->IsFinished(); });
    if (all.empty()) return;
    for (Pending& pending : all) EnsureStarted(pending);
    Perform();
    NoteEnds();
}

void Http::Update() {
    Transfer();
    std::list<Pending>& all = TheClient().pending;
    // A completion may send and abort. What it sends lies beyond this count, and waits for the next frame.
    auto next = all.begin();
    for (std::size_t left = all.size(); left > 0; --left) {
        Pending& pending = *next++;
        if (pending.call->IsFinished()) continue;
        Report(pending);
        if (!pending.call->IsFinished()) continue;
        // Timeouts and faults are decided in `Report`, after `NoteEnds` has run, so their time is
        // filled in here.
        if (!pending.call->endedAt) pending.call->endedAt = Time::UtcNow();
        Guarded([&] { pending.completed(*pending.call); });
    }
}

bool Http::HasPending() {
    // Ends can come between transfers, such as an answer from the server's thread, so they are
    // stamped here too. A call that does not wake the game counts until it has ended, the others
    // until they are handed over.
    NoteEnds();
    return std::ranges::any_of(TheClient().pending, [](const Pending& pending) {
        return !pending.call->IsFinished() && (pending.call->request.wakes || !pending.HasEnded());
    });
}

void Http::AbortAll() {
    for (Pending& pending : TheClient().pending) pending.call->Abort();
}

}  // namespace pemmle

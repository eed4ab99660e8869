/*
 * Carries one HTTP call through libcurl. The constructor sets up an easy handle and adds it to the
 * shared multi handle. `Perform` then drives all transfers on that handle at once: libcurl passes
 * the bytes to `Receive`, and each result is kept in its transfer's `outcome`. The call itself
 * changes only in `Report`, which copies progress and, once there is an outcome, the reply or the
 * error.
 */
#include "engine/net/http_transfer.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/settings.h"
#include "engine/core/strings.h"

namespace pemmle {
namespace {

constexpr int kFirstErrorStatus = 400;
// These are long because `easySetopt` is variadic and reads a long for such options; an int would
// not be converted.
constexpr long kMaxRedirects = 8;
constexpr long kConnectSeconds = 30;

/// The backend on this machine is never behind the user's proxy.
std::string HostsWithoutProxy() {
    const char* users = std::getenv("no_proxy");
    if (!users) users = std::getenv("NO_PROXY");
    // libcurl takes "*" to mean every host only when it stands alone, so it is passed on without
    // the list.
    if (users && std::string_view(users) == "*") return users;
    return fmt::format("localhost,127.0.0.1,::1,{}", users ? users : "");
}

/// Scheme, host and port, in lower case; nothing for what is no address.
std::optional<std::string> OriginOf(const std::string& url) {
    const CurlLibrary& curl = CurlLibrary::Get();
    const std::unique_ptr<CURLU, decltype(curl.urlCleanup)> parsed(curl.url(), curl.urlCleanup);
    if (!parsed || curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    std::string origin;
    for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        // Fills in the scheme's own port when none is written, so an http address without a port
        // equals the same one with port 80. The text belongs to libcurl and goes back through
        // `curl.free`.
        if (curl.urlGet(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
        origin += ToLower(text) + " ";
        curl.free(text);
    }
    return origin;
}

/// Only the backend in use may see its token. libcurl drops an Authorization header on a redirect elsewhere.
bool GoesToServer(const std::string& url) {
    const Settings::LaunchFacts& launch = Settings::Launch();
    if (launch.serverToken.empty() || launch.serverUrl.empty()) return false;
    const auto origin = OriginOf(url);
    // `origin` is tested by itself, since two addresses that both fail to parse would compare as
    // equal.
    return origin && origin == OriginOf(launch.serverUrl);
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpCall& call) : multi(multi), call(call) {
    if (!easy) throw std::runtime_error("Cannot start a request");
    SetAddress();
    SetHeadersAndBody();
    // libcurl keeps this pointer, for `Perform` and for `Receive`, so the object must stay at its
    // address while the transfer lives.
    curl.easySetopt(easy.get(), CURLOPT_PRIVATE, this);
    curl.easySetopt(easy.get(), CURLOPT_WRITEDATA, this);
    curl.easySetopt(easy.get(), CURLOPT_WRITEFUNCTION, &Receive);
    curl.easySetopt(easy.get(), CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl.easySetopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise an abort would hold the frame until a slow name lookup is over.
    curl.easySetopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
    // Added last, when all options are set. If this throws, the destructor does not run, so no
    // handle is removed that was never added.
    if (curl.multiAddHandle(multi, easy.get()) != CURLM_OK) throw std::runtime_error("Cannot start a request");
}

HttpTransfer::~HttpTransfer() {
    // Runs before the members are destroyed, so the easy handle leaves the multi handle while it
    // still exists.
    curl.multiRemoveHandle(multi, easy.get());
}

void HttpTransfer::SetAddress() {
    const std::string& url = call.request.url;
    const std::string lowered = ToLower(url);
    curl.easySetopt(easy.get(), CURLOPT_URL, url.c_str());
    curl.easySetopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(easy.get(), CURLOPT_MAXREDIRS, kMaxRedirects);
    // A request that began with https may not be redirected to plain http; one that began with
    // http may go to either.
    curl.easySetopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR, lowered.starts_with("https") ? "https" : "http,https");
    curl.easySetopt(easy.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(easy.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl copies string options, so the temporary may end with this statement.
    curl.easySetopt(easy.get(), CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
}

void HttpTransfer::SetHeadersAndBody() {
    const HttpRequest& request = call.request;
    for (const auto& [name, value] : Http::HeadersSent(request)) AddHeader(name, value);
    if (GoesToServer(request.url)) AddHeader("Authorization", "Bearer " + Settings::Launch().serverToken);
    if (request.method != HttpMethod::Get) {
        // The size is set before the body, because libcurl would otherwise measure the copy up to
        // its first zero byte.
        curl.easySetopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl.easySetopt(easy.get(), CURLOPT_COPYPOSTFIELDS, request.body.data());
        // Setting a body makes the request a POST, so only PUT has to change the method's name.
        if (request.method == HttpMethod::Put) curl.easySetopt(easy.get(), CURLOPT_CUSTOMREQUEST, "PUT");
    }
    // libcurl does not copy this list, so `headers` must live as long as the transfer.
    curl.easySetopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
}

void HttpTransfer::AddHeader(const std::string& name, const std::string& value) {
    const std::string line = name + ": " + value;
    // A line break would end this header and begin another. `EnsureStarted` turns the exception
    // into the call's failure.
    if (line.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("A header holds a line break");
    headers.reset(curl.slistAppend(headers.release(), line.c_str()));
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which `Report`
    // words as too long. With a limit of 10 and 8 received, 2 more are accepted and 3 are not.
    if (transfer.received.size() + size * count > transfer.call.request.maxReplySize) return 0;
    transfer.received.append(bytes, size * count);
    return size * count;
}

void HttpTransfer::Perform(CURLM* multi) {
    const CurlLibrary& curl = CurlLibrary::Get();
    int ignored = 0;
    curl.multiPerform(multi, &ignored);
    while (const CURLMsg* message = curl.multiInfoRead(multi, &ignored)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->outcome = message->data.result;
    }
}

void HttpTransfer::Report() {
    curl_off_t length = 0;
    curl.easyGetinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    call.bytesReceived = received.size();
    // The length is -1 when the server does not tell it, and progress then stays at 0 until the
    // end. With 250 of 1000 bytes in, it is 0.25.
    if (length > 0) call.progress = static_cast<float>(received.size()) / static_cast<float>(length);
    if (!outcome) return;

    // What came before a connection broke is kept, so that a download can go on from there.
    long status = 0;
    curl.easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    call.status = static_cast<int>(status);
    // After a write error the body is left empty, as the reply went over its limit.
    if (*outcome != CURLE_WRITE_ERROR) call.body = std::move(received);
    if (*outcome != CURLE_OK) {
        call.result = HttpResult::TransportError;
        call.error = *outcome == CURLE_WRITE_ERROR ? "The reply is too long" : curl.easyStrerror(*outcome);
        return;
    }
    call.progress = 1;
    call.result = status < kFirstErrorStatus ? HttpResult::Done : HttpResult::HttpError;
    if (!call.Succeeded()) call.error = fmt::format("HTTP error {}", status);
}

}  // namespace pemmle

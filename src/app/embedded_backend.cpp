#include "app/embedded_backend.h"

#include "backend/core/direct.h"
#include "engine/core/log_output.h"
#include "engine/core/random.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "framework/utils/x_utils.h"

namespace pemmle {
namespace {

std::int64_t ReadClock() {
    return XUtils::UTCDateTimeToTimeStamp(Time::UtcNow());
}

backend::Method MethodOf(HttpMethod method) {
    switch (method) {
        case HttpMethod::Put: return backend::Method::Put;
        case HttpMethod::Post: return backend::Method::Post;
        case HttpMethod::Get: break;
    }
    return backend::Method::Get;
}

/// On the client's thread.
HttpAnswer Answer(backend::Service& service, const HttpRequest& request) {
    const std::string_view url = request.url;
    backend::DirectRequest direct{.method = MethodOf(request.method),
                                  .target = std::string(url.substr(std::string_view(EmbeddedBackend::kUrl).size())),
                                  .headers = request.headers,
                                  .body = request.body};
    // A route that gives an address of its own builds it from the name that it was asked by.
    direct.headers.emplace_back("Host",
                                std::string_view(EmbeddedBackend::kUrl).substr(std::string_view("http://").size()));
    backend::Reply reply = backend::AnswerDirectly(service, direct);
    return {.status = reply.status, .body = std::move(reply.body)};
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(const std::filesystem::path& dataDir, const std::filesystem::path& assets)
    : now(ReadClock()),
      service({.dataDir = dataDir,
               .assets = assets,
               .clock = [this] { return now.load(); },
               .seed = Random::Bits(),
               .tell =
                   [dataDir](const std::string& message) {
                       // A folder that takes no writes fails the saved game too, and that is told once for both.
                       if (!Files::TellIfUnwritable(dataDir)) Log::TellPlayer(message);
                   }}) {
    Http::Sent().Add({this, [this](const HttpRequest&) { now = ReadClock(); }});
    Http::ServeInProcess(kUrl, [this](const HttpRequest& request) { return Answer(service, request); });
}

EmbeddedBackend::~EmbeddedBackend() {
    Http::ServeInProcess(kUrl, {});
}

}  // namespace pemmle

/*
 * Stores each upload with an HTTP PUT to the configured server and turns the outcome into the
 * file's address or nothing. The start check touches no network: it reads one setting and posts
 * its answer to the loop.
 */
#include "platform/cloud/cloud_client.h"

#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/loop.h"
#include "engine/net/http.h"

namespace pemmle {
namespace {

constexpr float kTimeout = 30;

std::string AddressOf(std::string_view path) {
    // Escaping the whole path turns its slashes into %2F, so they are put back to keep folders as
    // folders.
    return fmt::format("{}/cloud/files/{}", Settings::Launch().serverUrl, ReplaceAll(Http::Escape(path), "%2F", "/"));
}

class BackendCloud : public CloudClient {
public:
    void CheckAndFixDependencies(Action<DependencyStatus> done) override {
        // Read at the call, so a later change of the setting doesn't alter an answer already
        // posted.
        const bool fails = Settings::GetBool("cloud.unavailable");
        Loop::PostAct(Unowned([=] { done(fails ? DependencyStatus::UnavailableOther : DependencyStatus::Available); }));
    }

    void Upload(const std::string& path, std::string bytes, Action<const std::optional<std::string>&> done) override {
        Http::Send({.method = HttpMethod::Put, .url = AddressOf(path), .body = std::move(bytes), .timeout = kTimeout},
                   Unowned([done](const HttpCall& call) {
                       done(call.Succeeded() ? std::optional(call.request.url) : std::nullopt);
                   }));
    }
};

}  // namespace

CloudClient& CloudClient::Current() {
    static BackendCloud cloud;
    return cloud;
}

}  // namespace pemmle

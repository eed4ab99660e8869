#include "online/web_request_utility.h"

namespace pemmle {
namespace {

void SendFor(const Component& owner, HttpRequest request, WebCallback action) {
    Http::Send(std::move(request), {&owner, [action = std::move(action)](const HttpCall& call) { action(call); }});
}

}  // namespace

PEMMLE_COMPONENT(WebRequestGetUtility);
PEMMLE_COMPONENT(WebRequestPostUtility);

void WebRequestGetUtility::Get(std::string url, WebCallback action) {
    SendFor(*this, {.url = std::move(url)}, std::move(action));
}

void WebRequestPostUtility::PostJson(std::string url, WebCallback action, std::string json, HttpFields headers) {
    SendFor(*this,
            {.method = HttpMethod::Post,
             .url = std::move(url),
             .headers = std::move(headers),
             .body = std::move(json),
             .contentType = "application/json"},
            std::move(action));
}

}  // namespace pemmle

/*
 * Shapes GETs, forms and ready-made texts into requests and sends them. The methods of the two
 * utility components end in SendFor, which sets the headers and ties the callback to the
 * component. MSNetworkClass sends for itself and splits the outcome between two actions.
 */
#include "online/web_request_utility.h"

#include <fmt/format.h>

#include "engine/core/crypto.h"
#include "engine/storage/files.h"

namespace pemmle {
namespace {

// Replaces whatever headers the request already holds, even with none, so a caller that wants to
// keep them must pass them here.
void SendFor(const Component& owner, HttpRequest request, WebCallback action, HttpFields headers = {}) {
    request.headers = std::move(headers);
    Http::Send(std::move(request), {&owner, [action = std::move(action)](const HttpCall& call) { action(call); }});
}

HttpRequest TextPost(std::string url, std::string text, std::string contentType) {
    return {.method = HttpMethod::Post,
            .url = std::move(url),
            .body = std::move(text),
            .contentType = std::move(contentType)};
}

// Builds the body by hand. The boundary is a hash of the fields themselves, so the same fields
// give the same body. Names are escaped, while values go in byte for byte.
HttpRequest MultipartPost(std::string url, const HttpFields& sections) {
    // No section can hold the hash of them all.
    const std::string boundary = Crypto::Md5Hex(Http::FormPost(url, sections).body);
    std::string body;
    for (const auto& [name, value] : sections) {
        // For the field "a" with the value "1" this adds the boundary line, the disposition line
        // with name="a", an empty line and "1". The empty line is what separates a section's
        // headers from its value.
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", boundary,
                            Http::Escape(name), value);
    }
    // The last boundary has two more dashes at its end, which close the form. The content type
    // names the boundary without any of the added dashes, as the format demands.
    return TextPost(std::move(url), body + "--" + boundary + "--\r\n", "multipart/form-data; boundary=" + boundary);
}

}  // namespace

PEMMLE_COMPONENT(WebRequestGetUtility);
PEMMLE_COMPONENT(WebRequestPostUtility);

void WebRequestGetUtility::Get(std::string url, WebCallback action) {
    Get(HttpRequest{.url = std::move(url)}, std::move(action));
}

void WebRequestGetUtility::Get(HttpRequest request, WebCallback action) {
    request.method = HttpMethod::Get;
    // Taken out in a statement of its own, because SendFor overwrites the request's headers, and
    // the order in which arguments are moved within one call is not fixed.
    HttpFields headers = std::move(request.headers);
    SendFor(*this, std::move(request), std::move(action), std::move(headers));
}

void WebRequestGetUtility::GetFile(std::string url, WebCallback action, std::filesystem::path filePath) {
    Get(std::move(url), Unowned([action, filePath](const HttpCall& call) {
            // The finished call is read-only, so a failed write is recorded in a copy.
            HttpCall outcome = call;
            try {
                // A failed call leaves an existing file as it was. The write comes before the
                // callback, which can therefore open the file as soon as it sees success.
                if (call.Succeeded()) Files::Write(filePath, call.body);
            } catch (const FileError& unwritten) {
                outcome.result = HttpResult::TransportError;
                outcome.error = unwritten.what();
            }
            action(outcome);
        }));
}

void WebRequestGetUtility::Post(std::string url, WebCallback action, const HttpFields& formData) {
    SendFor(*this, MultipartPost(std::move(url), formData), std::move(action));
}

void WebRequestPostUtility::Get(std::string url, WebCallback action, HttpFields headers) {
    SendFor(*this, {.url = std::move(url)}, std::move(action), std::move(headers));
}

void WebRequestPostUtility::Post(std::string url, WebCallback action, const HttpFields& formData, HttpFields headers) {
    SendFor(*this, Http::FormPost(std::move(url), formData), std::move(action), std::move(headers));
}

// The text is sent as it stands, so the caller must have encoded it.
void WebRequestPostUtility::PostUrlEncoded(std::string url, WebCallback action, std::string text, HttpFields headers) {
    SendFor(*this, TextPost(std::move(url), std::move(text), "application/x-www-form-urlencoded"), std::move(action),
            std::move(headers));
}

void WebRequestPostUtility::PostJson(std::string url, WebCallback action, std::string json, HttpFields headers) {
    SendFor(*this, TextPost(std::move(url), std::move(json), "application/json"), std::move(action),
            std::move(headers));
}

void WebRequestPostUtility::PostXml(std::string url, WebCallback action, std::string xml, HttpFields headers) {
    SendFor(*this, TextPost(std::move(url), std::move(xml), "text/xml"), std::move(action), std::move(headers));
}

void MSNetworkClass::HttpPostRequest(std::string url, const HttpFields& parameters) {
    if (parameters.empty()) return;
    HttpRequest request = Http::FormPost(std::move(url), parameters);
    // Extends the type that FormPost has filled in, and so must come after it.
    request.contentType += ";charset=utf8";
    Http::Send(std::move(request), {this, [this](const HttpCall& call) {
                                        // Each finished call runs just one of the two actions:
                                        // this one with the reply's body, or the other with the
                                        // error text.
                                        if (call.Succeeded()) return OnSuccessAction(call.body);
                                        Log::Warning("HttpAsyDownload download failed!\nMessage:{}", call.error);
                                        OnErrorAction(call.error);
                                    }});
}

}  // namespace pemmle

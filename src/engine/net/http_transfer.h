// One request in libcurl's hands. Only the HTTP client uses this.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/curl_library.h"
#include "engine/net/http.h"

namespace pemmle {

class HttpTransfer {
public:
    /// Joins `multi`, which does the work from then on. The address has to be http or https. Throws when the request
    /// cannot be made, or libcurl cannot be opened.
    HttpTransfer(CURLM* multi, HttpCall& call);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Moves whatever bytes are ready, for every transfer of `multi`.
    static void Perform(CURLM* multi);

    bool HasEnded() const { return outcome.has_value(); }
    /// Writes the progress into the call, and the reply once it has ended.
    void Report();

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);
    void SetAddress();
    void SetHeadersAndBody();
    void AddHeader(const std::string& name, const std::string& value);

    struct FreeList {
        void operator()(curl_slist* list) const { CurlLibrary::Get().slistFreeAll(list); }
    };
    struct FreeEasy {
        void operator()(CURL* easy) const { CurlLibrary::Get().easyCleanup(easy); }
    };

    const CurlLibrary& curl = CurlLibrary::Get();
    CURLM* multi;
    HttpCall& call;
    std::unique_ptr<curl_slist, FreeList> headers;
    std::unique_ptr<CURL, FreeEasy> easy{curl.easyInit()};
    std::string received;
    std::optional<CURLcode> outcome;
};

}  // namespace pemmle

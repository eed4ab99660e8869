/*
 * Loads libcurl at run time and keeps a table of its functions for the rest of the process. The
 * first `Get` runs `Open`, which tries the file names in turn, looks up each function with `Find`
 * and then starts libcurl. The outcome, good or bad, goes into one static slot. Later calls read
 * that slot and never try again, so a failure is thrown in the same words each time. `IsOpen`
 * looks at the slot without filling it.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace pemmle {
namespace {

/// With OpenSSL, then with GnuTLS; both keep the same functions.
constexpr const char* kNames[] = {"libcurl.so.4", "libcurl-gnutls.so.4"};

// An empty `failure` means the library is ready. Otherwise some or all of its pointers may be
// null, so `Get` throws before it hands them out.
struct Opened {
    CurlLibrary library;
    std::string failure;
};

template <typename Function>
void Find(void* handle, const char* name, Function& function, std::string& failure) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    // The first missing name is the one reported; later ones leave it as it is.
    if (!function && failure.empty()) failure = fmt::format("libcurl has no {}", name);
}

Opened Open() {
    Opened opened;
    void* handle = nullptr;
    for (const char* name : kNames) {
        handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle) break;
    }
    // When neither name opens, dlerror speaks of the last one tried.
    if (!handle) return {.failure = fmt::format("Cannot open libcurl: {}", dlerror())};
    CurlLibrary& curl = opened.library;
    std::string& failure = opened.failure;
    Find(handle, "curl_global_init", curl.globalInit, failure);
    Find(handle, "curl_multi_init", curl.multiInit, failure);
    Find(handle, "curl_multi_add_handle", curl.multiAddHandle, failure);
    Find(handle, "curl_multi_remove_handle", curl.multiRemoveHandle, failure);
    Find(handle, "curl_multi_perform", curl.multiPerform, failure);
    Find(handle, "curl_multi_poll", curl.multiPoll, failure);
    Find(handle, "curl_multi_info_read", curl.multiInfoRead, failure);
    Find(handle, "curl_easy_init", curl.easyInit, failure);
    Find(handle, "curl_easy_cleanup", curl.easyCleanup, failure);
    Find(handle, "curl_easy_setopt", curl.easySetopt, failure);
    Find(handle, "curl_easy_getinfo", curl.easyGetinfo, failure);
    Find(handle, "curl_easy_strerror", curl.easyStrerror, failure);
    Find(handle, "curl_slist_append", curl.slistAppend, failure);
    Find(handle, "curl_slist_free_all", curl.slistFreeAll, failure);
    Find(handle, "curl_url", curl.url, failure);
    Find(handle, "curl_url_cleanup", curl.urlCleanup, failure);
    Find(handle, "curl_url_set", curl.urlSet, failure);
    Find(handle, "curl_url_get", curl.urlGet, failure);
    Find(handle, "curl_free", curl.free, failure);
    // `failure` is tested first because `globalInit` may itself be the function that was not
    // found, and calling it would then go through a null pointer.
    if (failure.empty() && curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) failure = "libcurl cannot start";
    // Never closed: its threads and handles may outlive every caller.
    if (failure.empty()) Log::Info("Opened libcurl for a request that leaves the game");
    return opened;
}

std::optional<Opened>& TheLibrary() {
    static std::optional<Opened> library;
    return library;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    std::optional<Opened>& library = TheLibrary();
    if (!library) library = Open();
    if (!library->failure.empty()) throw std::runtime_error(library->failure);
    return library->library;
}

bool CurlLibrary::IsOpen() {
    return TheLibrary() && TheLibrary()->failure.empty();
}

}  // namespace pemmle

// One-off web requests, with no queue, time-out or retry. The callback gets the finished call, failed or not, unless
// the game has restarted meanwhile. Each component is made on first use.
#pragma once

#include <filesystem>
#include <string>

#include "engine/net/http.h"
#include "framework/runtime/singleton.h"

namespace pemmle {

using WebCallback = Action<const HttpCall&>;

class WebRequestGetUtility : public MonoSingleton<WebRequestGetUtility> {
public:
    /// For text, pictures and bundles alike: the reply's bytes are in the call's `body`.
    void Get(std::string url, WebCallback action);
    /// A GET of the caller's own making, such as one whose answer need not wake the game.
    void Get(HttpRequest request, WebCallback action);
    /// Also writes a whole reply to the file. A call whose file cannot be written has failed.
    void GetFile(std::string url, WebCallback action, std::filesystem::path filePath);
    /// A multipart form.
    void Post(std::string url, WebCallback action, const HttpFields& formData);
};

class WebRequestPostUtility : public MonoSingleton<WebRequestPostUtility> {
public:
    void Get(std::string url, WebCallback action, HttpFields headers = {});
    void Post(std::string url, WebCallback action, const HttpFields& formData, HttpFields headers = {});
    void PostUrlEncoded(std::string url, WebCallback action, std::string text, HttpFields headers = {});
    void PostJson(std::string url, WebCallback action, std::string json, HttpFields headers = {});
    void PostXml(std::string url, WebCallback action, std::string xml, HttpFields headers = {});
};

/// Posts a form, and hands on the reply's text or what went wrong.
class MSNetworkClass : public Tracked {
public:
    /// Without parameters nothing is sent.
    void HttpPostRequest(std::string url, const HttpFields& parameters);

    Action<const std::string&> OnSuccessAction, OnErrorAction;
};

}  // namespace pemmle

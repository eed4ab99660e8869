// One-off web requests, with no queue, time-out or retry. The callback gets the finished call, failed or not, unless
// the game has restarted meanwhile. Each component is made on first use.
#pragma once

#include <string>

#include "engine/net/http.h"
#include "framework/runtime/singleton.h"

namespace pemmle {

using WebCallback = Action<const HttpCall&>;

class WebRequestGetUtility : public MonoSingleton<WebRequestGetUtility> {
public:
    /// For text and pictures alike: the reply's bytes are in the call's `body`.
    void Get(std::string url, WebCallback action);
};

class WebRequestPostUtility : public MonoSingleton<WebRequestPostUtility> {
public:
    void PostJson(std::string url, WebCallback action, std::string json, HttpFields headers = {});
};

}  // namespace pemmle

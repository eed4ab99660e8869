// What the tests of the HTTP client share: requests sent the way the game sends them, and the order they end in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "support/engine_test.h"

namespace pemmle {

class HttpFixture : public EngineTest {
protected:
    /// An address that begins with "/" is on `root`.
    std::shared_ptr<HttpCall> Send(HttpRequest request) {
        if (request.url.starts_with('/')) request.url = root + request.url;
        return Http::Send(request, {this, [this](const HttpCall& call) { completed.push_back(call.request.url); }});
    }

    /// Sends and waits for the answer, which is handed over on the next frame and not before.
    std::shared_ptr<HttpCall> Fetch(HttpRequest request) {
        auto call = Send(std::move(request));
        Http::Settle();
        EXPECT_FALSE(call->IsFinished());
        Frames();
        return call;
    }

    std::string root;
    /// The addresses of the calls that have ended, in the order they ended.
    std::vector<std::string> completed;
};

}  // namespace pemmle

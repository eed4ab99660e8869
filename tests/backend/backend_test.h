// The fixture for the backend's routes: no sockets, and a clock that the test sets.
#pragma once

#include <gmock/gmock.h>

#include "backend/core/route.h"
#include "backend/core/service.h"
#include "support/temp_folder.h"

namespace pemmle::backend {

/// As the game sends it.
inline Request JsonRequest(Method method, std::string path, std::string body) {
    return {.method = method,
            .path = std::move(path),
            .body = std::move(body),
            .headers = {{"content-type", "application/json"}}};
}

class BackendTest : public testing::Test {
protected:
    /// The body of the reply, which has to come with status 200.
    Json Ask(Method method, std::string path, const Json& body = nullptr) {
        const Reply reply = service.Answer(JsonRequest(method, std::move(path), body.dump()));
        EXPECT_EQ(reply.status, Status::kOk) << reply.body;
        return Json::parse(reply.body);
    }
    Json Put(std::string path, const Json& body) { return Ask(Method::Put, std::move(path), body); }

    std::int64_t now = 1'709'640'000;  // 2024-03-05 12:00 UTC
    TempFolder folder;
    Config config{.dataDir = folder.Path(),
                  .assets = "assets",
                  .clock = [this] { return now; },
                  .seed = 1,
                  .token = "a-token-for-the-tests"};
    Service service{config};
};

}  // namespace pemmle::backend

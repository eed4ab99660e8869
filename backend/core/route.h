// All that a file in routes/ needs. It registers its tables and routes itself, so no list has to be kept:
//
//     const Schema scores("CREATE TABLE IF NOT EXISTS scores (device TEXT PRIMARY KEY, score INTEGER)");
//
//     const Route setScore(Method::Put, "/setScore", [](Call& call) {
//         call.db.Run("REPLACE INTO scores VALUES (?, ?)", {call.DeviceId(), call.Int("Score")});
//         return Success();
//     });
//
// Calls run one at a time, each in a transaction. One that throws changes nothing and is answered with an error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>

#include "backend/core/database.h"
#include "backend/core/exchange.h"

namespace pemmle::backend {

using Json = nlohmann::json;

/// The request is at fault. Errors of the JSON library count as this too.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A body that is read as JSON came as some other type, as a web page's text or form would.
struct NotJson : BadRequest {
    using BadRequest::BadRequest;
};

/// One request, and what there is to answer it with.
struct Call {
    const Request& request;
    Database& db;
    std::int64_t now;  ///< seconds since 1970
    std::mt19937_64& random;
    const std::filesystem::path& assets;
    const std::filesystem::path& dataDir;

    /// The body as a JSON object or list. It has to come as application/json, or this throws `NotJson`.
    const Json& Body();
    /// Members of the body. These throw `BadRequest` for one that is missing or of another type.
    std::int64_t Int(const char* name);
    std::string Text(const char* name);
    /// A short text that names someone or something; empty when it is missing or null.
    std::string OptionalId(const char* name);
    /// From the head of the game's packets; never empty.
    std::string DeviceId();

    /// From `low` up to but not including `high`.
    int RandomInt(int low, int high);

    Json parsedBody{};
};

Reply JsonReply(const Json& body);
/// The game server's envelope: {"code":200}, or with the member "data".
Reply Success();
Reply Success(Json data);
/// The envelope with a code that says why not.
Reply Refusal(int code);

using Handler = Reply (*)(Call&);

struct Route {
    /// A path that ends in "*" takes every request that starts with the rest of it.
    Route(Method method, const char* path, Handler handler);
};

/// Statements that run whenever the database is opened.
struct Schema {
    explicit Schema(const char* sql);
};

}  // namespace pemmle::backend

// A request and its reply, free of the HTTP library.
#pragma once

#include <map>
#include <string>

namespace pemmle::backend {

enum class Method { Get, Put, Post };

struct Request {
    Method method = Method::Get;
    std::string path;
    std::string body;
    /// Those of the query, and of a form in the body.
    std::map<std::string, std::string> parameters;
    /// By lower-case name. One that came twice holds both values, joined by ", ".
    std::map<std::string, std::string> headers;
};

namespace Status {
inline constexpr int kOk = 200;
inline constexpr int kPartialContent = 206;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kMethodNotAllowed = 405;
inline constexpr int kTooLarge = 413;
inline constexpr int kUnsupportedType = 415;
inline constexpr int kRangeNotSatisfiable = 416;
inline constexpr int kServerError = 500;
inline constexpr int kUnavailable = 503;
}  // namespace Status

/// A route answers with the whole body; the server cuts out a range that was asked for.
struct Reply {
    int status = Status::kOk;
    std::string body;
    std::string contentType = "application/json";
    /// For a range that was cut out: "bytes FROM-LAST/SIZE", or "bytes */SIZE" when none of it could be.
    std::string contentRange;
};

}  // namespace pemmle::backend

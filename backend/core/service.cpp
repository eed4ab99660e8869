// Keeps what the route files register, and runs their calls.
#include "backend/core/service.h"

#include <fmt/format.h>

#include <utility>

#include "backend/core/route.h"

namespace pemmle::backend {
namespace {

constexpr int kSuccessCode = 200;
constexpr int kBadFieldCode = 0;
constexpr int kFailedCode = -1;
constexpr std::size_t kLongestId = 128;
/// Copying and writing a document recurse, so a deep one could exhaust the stack.
constexpr int kDeepestNesting = 32;

struct RouteEntry {
    Method method;
    // A view of the text given to `Route`, which therefore has to live as long as the registry, as
    // a string literal does.
    std::string_view path;
    Handler handler;

    bool Takes(const Request& request) const {
        if (request.method != method) return false;
        return path.ends_with('*') ? request.path.starts_with(path.substr(0, path.size() - 1)) : request.path == path;
    }
};

struct Registry {
    std::vector<RouteEntry> routes;
    std::vector<const char*> schemas;
};

Registry& Registered() {
    // Routes and schemas register from static objects in several files, whose order of
    // construction is not fixed. A static inside the function is built at its first use, so it is
    // ready for whichever comes first.
    static Registry registry;
    return registry;
}

Reply ErrorReply(int status, int code, const char* why) {
    Reply reply = JsonReply({{"code", code}, {"error", why}});
    reply.status = status;
    return reply;
}

void TellOnStandardError(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
}

bool ComesAsJson(const Request& request) {
    auto type = request.headers.find("content-type");
    if (type == request.headers.end()) return false;
    // Parameters after the ";" are dropped, so "Application/JSON; charset=utf-8" passes. A header
    // that came twice was joined with a comma and does not.
    std::string media = type->second.substr(0, type->second.find(';'));
    std::erase_if(media, [](char each) { return each == ' ' || each == '\t'; });
    for (char& each : media) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
    return media == "application/json";
}

}  // namespace

Route::Route(Method method, const char* path, Handler handler) {
    Registered().routes.push_back({method, path, handler});
}

Schema::Schema(const char* sql) {
    Registered().schemas.push_back(sql);
}

// ---- Reading a request

const Json& Call::Body() {
    // A document that was parsed before is handed back, so reading several members parses the body
    // once.
    if (parsedBody.is_structured()) return parsedBody;
    if (!ComesAsJson(request)) throw NotJson("the body has to come as application/json");
    // The callback runs during the parse, so a deep body is given up before it is built in full.
    // Malformed text throws the JSON library's own exception, which `Service::Answer` turns into a
    // 400.
    parsedBody = Json::parse(request.body, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw BadRequest("the body is nested too deeply");
        return true;
    });
    if (!parsedBody.is_structured()) throw BadRequest("the body is no JSON object");
    return parsedBody;
}

std::int64_t Call::Int(const char* name) {
    // `at` throws the JSON library's exception when the member is missing or the body is a list.
    const Json& value = Body().at(name);
    if (!value.is_number_integer()) throw BadRequest(fmt::format("{} must be a whole number", name));
    return value;
}

std::string Call::Text(const char* name) {
    return Body().at(name);
}

std::string Call::OptionalId(const char* name) {
    // A list has no members by name, so it too gives the empty text here.
    if (!Body().contains(name) || Body().at(name).is_null()) return {};
    std::string id = Text(name);
    // The length counts bytes: 128 pass and 129 are refused.
    if (id.size() > kLongestId) throw BadRequest(fmt::format("{} is too long", name));
    return id;
}

std::string Call::DeviceId() {
    std::string id = OptionalId("DeviceId");
    if (id.empty()) throw BadRequest("DeviceId is missing");
    return id;
}

int Call::RandomInt(int low, int high) {
    // For 3 and 7 the remainder by 4 is 0 to 3, which gives 3 to 6. An empty or reversed range
    // gives `low` and draws no number.
    return high > low ? low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low)) : low;
}

// ---- Answering it

Reply JsonReply(const Json& body) {
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw.
    // Error replies are built inside catch clauses, where a throw would escape from
    // `Service::Answer`.
    return {.body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply Success() {
    return JsonReply({{"code", kSuccessCode}});
}

Reply Success(Json data) {
    return JsonReply({{"code", kSuccessCode}, {"data", std::move(data)}});
}

Reply Refusal(int code) {
    return JsonReply({{"code", code}});
}

// Members are built in the order of their declaration: `config` first, as the rest read it, and
// `tell` before `db`, which may report a damaged file while it opens. The schemas are those
// registered by now.
Service::Service(Config settings)
    : config(std::move(settings)),
      tell(config.tell ? config.tell : TellOnStandardError),
      db({.file = config.dataDir / "backend.db", .schemas = Registered().schemas, .tell = tell}),
      random(config.seed) {}

Reply Service::Answer(const Request& request) {
    const auto& routes = Registered().routes;
    // The first route registered that fits wins. A known path with another method finds none, and
    // so is a 404.
    auto route = std::ranges::find_if(routes, [&](const RouteEntry& each) { return each.Takes(request); });
    if (route == routes.end()) return ErrorReply(Status::kNotFound, kBadFieldCode, "no such route");

    // The lock is taken before the `try`, so it still holds in the catch clauses, and guards the
    // database, the random numbers and `toldOfData`.
    const std::lock_guard lock(oneAtATime);
    try {
        Call call{.request = request,
                  .db = db,
                  .now = config.clock(),
                  .random = random,
                  .assets = config.assets,
                  .dataDir = config.dataDir};
        Reply reply;
        // The reply goes out only after the commit. If the handler or the commit throws, it is
        // dropped and a catch clause answers.
        db.Transact([&] { reply = route->handler(call); });
        return reply;
    } catch (const NotJson& error) {
        // `NotJson` is a `BadRequest`, so it has to be caught first to get its own status.
        return ErrorReply(Status::kUnsupportedType, kBadFieldCode, error.what());
    } catch (const BadRequest& error) {
        return ErrorReply(Status::kBadRequest, kBadFieldCode, error.what());
    } catch (const Json::exception& error) {
        return ErrorReply(Status::kBadRequest, kBadFieldCode, error.what());
    } catch (const DataError& error) {
        // Once: every call would say the same.
        if (!std::exchange(toldOfData, true)) tell(error.what());
        return ErrorReply(Status::kServerError, kFailedCode, "the server cannot keep its data");
    } catch (const std::exception& error) {
        // The details go to standard error, and the client gets only a general message.
        fmt::print(stderr, "The backend failed on {}: {}\n", route->path, error.what());
        return ErrorReply(Status::kServerError, kFailedCode, "the server failed");
    }
}

}  // namespace pemmle::backend

#include "backend/host/server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "backend/core/access.h"
#include "backend/core/direct.h"

namespace pemmle::backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// Calls run one at a time; further threads only keep a slow client from holding up the others.
constexpr std::size_t kThreads = 4;

Request Translate(Method method, const httplib::Request& from, std::string body) {
    Request request{.method = method, .path = from.path, .body = std::move(body)};
    request.parameters.insert(from.params.begin(), from.params.end());
    for (const auto& [name, value] : from.headers) AddHeader(request, name, value);
    if (ComesAsForm(request)) AddFields(request.body, request.parameters);
    return request;
}

void Send(const Reply& reply, httplib::Response& response) {
    // Left unset, the status becomes 200, or 206 for a range.
    if (reply.status != Status::kOk) response.status = reply.status;
    if (reply.status == Status::kUnauthorized) response.set_header("WWW-Authenticate", "Bearer");
    response.set_content(reply.body, reply.contentType);
}

/// The library's own limit sees only a declared length, not a chunked or compressed body.
httplib::Server::HandlerWithContentReader WithBoundedBody(Service& service, Method method) {
    return [&service, method](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
        std::string body;
        const bool whole = !request.is_multipart_form_data() && read([&](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return body.size() <= kLargestBody;
        });
        if (whole) return Send(service.Answer(Translate(method, request, std::move(body))), response);
        const bool tooLarge = body.size() > kLargestBody || response.status == Status::kTooLarge;
        response.status = tooLarge ? Status::kTooLarge : Status::kBadRequest;
    };
}

void Connect(httplib::Server& http, Service& service, const Access& access) {
    http.set_pre_routing_handler([&service, &access](const httplib::Request& request, httplib::Response& response) {
        // Turned away before its body is read.
        if (auto refusal = TurnAway(Translate(Method::Get, request, {}), access)) {
            Send(*refusal, response);
            return httplib::Server::HandlerResponse::Handled;
        }
        if (request.method == "PUT" || request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
        if (request.method == "GET") {
            Send(service.Answer(Translate(Method::Get, request, {})), response);
        } else {
            response.status = Status::kMethodNotAllowed;
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    http.Put(".*", WithBoundedBody(service, Method::Put));
    http.Post(".*", WithBoundedBody(service, Method::Post));
}

void Configure(httplib::Server& http) {
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http.set_payload_max_length(kLargestBody);
    http.set_tcp_nodelay(true);
    // An idle connection would keep its thread, and with it the game's exit, waiting for seconds.
    http.set_keep_alive_max_count(1);
    // By default a second server could share the port, and get half of the requests.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

/// Without one, the server would answer anyone.
std::string UsableToken(const std::string& token) {
    if (auto problem = TokenProblem(token)) {
        throw std::runtime_error(fmt::format("The server cannot start: {}.", *problem));
    }
    return token;
}

}  // namespace

Server::Server(Config config, int port)
    : access{.token = UsableToken(config.token)},
      service(std::move(config)),
      http(std::make_unique<httplib::Server>()) {
    Configure(*http);
    Connect(*http, service, access);

    const int bound = port == 0 ? http->bind_to_any_port(kLoopback) : (http->bind_to_port(kLoopback, port) ? port : -1);
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", kLoopback, port));
    url = fmt::format("http://{}:{}", kLoopback, bound);
    access.hosts = Access::LoopbackHosts(bound);

    listener = std::thread([this] { http->listen_after_bind(); });
    // Stopping is ignored until it runs.
    while (!http->is_running()) std::this_thread::yield();
}

Server::~Server() {
    http->stop();
    listener.join();
}

}  // namespace pemmle::backend

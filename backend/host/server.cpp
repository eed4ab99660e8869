#include "backend/host/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/file.h>

#include <cstring>

#include "backend/core/access.h"
#include "backend/core/direct.h"
#include "backend/host/gate.h"

namespace pemmle::backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// Calls run one at a time; further threads only keep a slow client from holding up the others.
constexpr std::size_t kThreads = 4;
/// For each part of the answer.
constexpr int kWriteMilliseconds = 5000;
constexpr int kFirstFreePort = 1024;

/// A connection whose request the gate has read already, as far as it is to be read: the library reads it from
/// memory, and finds its end where the gate's bytes end. Only the answer goes to the socket.
class Connection : public httplib::Stream {
public:
    Connection(int socket, std::string request) : descriptor(socket), request(std::move(request)) {}

    bool is_readable() const override { return unread < request.size(); }
    bool is_writable() const override { return Wait(POLLOUT, 0); }

    ssize_t read(char* bytes, std::size_t size) override {
        const std::size_t count = std::min(size, request.size() - unread);
        std::memcpy(bytes, request.data() + unread, count);
        unread += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!Wait(POLLOUT, kWriteMilliseconds)) return -1;
        return send(descriptor, bytes, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return descriptor; }

private:
    bool Wait(short events, int milliseconds) const {
        pollfd watched{descriptor, events, 0};
        int result = 0;
        do {
            result = poll(&watched, 1, milliseconds);
        } while (result < 0 && errno == EINTR);
        return result > 0 && (watched.revents & events) != 0;
    }

    void Address(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        std::array<char, INET_ADDRSTRLEN> text{};
        if (name(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        ip = inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) ? text.data() : "";
        port = ntohs(address.sin_port);
    }

    int descriptor;
    std::string request;
    std::size_t unread = 0;
};

/// The library's server, whose connections wait at the gate for their whole requests instead of in its threads.
class GatedServer : public httplib::Server {
public:
    GatedServer()
        : gate([this](int socket, std::string request) { Serve(socket, std::move(request)); }, kThreads, kLargestBody) {
        // The listener hands each connection to the gate itself, at once.
        new_task_queue = [] { return new AtOnce; };
    }

private:
    struct AtOnce : httplib::TaskQueue {
        void enqueue(std::function<void()> task) override { task(); }
        void shutdown() override {}
    };

    bool process_and_close_socket(socket_t socket) override {
        gate.Admit(socket);
        return true;
    }

    void Serve(int socket, std::string request) {
        Connection connection(socket, std::move(request));
        bool closed = false;
        process_request(connection, /*close_connection=*/true, closed, nullptr);
    }

    Gate gate;
};

/// Why a port cannot be listened on, from a socket that tries it as the server's did.
std::string WhyNotListening(int port) {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return std::strerror(errno);
    const int on = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const int error = errno;
    close(probe);
    if (bound) return "it was taken a moment ago";
    if (error == EADDRINUSE) return "another program is listening on that port. Choose another with --port";
    if (error == EACCES && port < kFirstFreePort) {
        return fmt::format("only the system may use ports below {}. Choose one from {} to 65535 with --port",
                           kFirstFreePort, kFirstFreePort);
    }
    if (error == EACCES) return "the system does not allow it. Choose another port with --port";
    return std::strerror(error);
}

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

/// Keeps a second server out of the folder for as long as it lives, as the game keeps a second copy of itself out.
/// The folder itself is locked, not a file in it, so this works on a full or read-only disk too.
int LockFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is named by the data's own checks.
    if (descriptor < 0) return descriptor;
    // Any other failure means a file system without locks, which is no reason to refuse to start.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format(
            "Another server, or a game with its own, is using the data in {}. Stop it, or name another folder with "
            "--data-dir.",
            folder.string()));
    }
    return descriptor;
}

}  // namespace

Server::FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor(LockFolder(folder)) {}

Server::FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

Server::Server(Config config, int port)
    : access{.token = UsableToken(config.token)},
      lock(config.dataDir),
      service(std::move(config)),
      http(std::make_unique<GatedServer>()) {
    Configure(*http);
    Connect(*http, service, access);

    const int bound = port == 0 ? http->bind_to_any_port(kLoopback) : (http->bind_to_port(kLoopback, port) ? port : -1);
    if (bound < 0) {
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}.", kLoopback, port, WhyNotListening(port)));
    }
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

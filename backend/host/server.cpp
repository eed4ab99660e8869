#include "backend/host/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "backend/core/access.h"
#include "backend/core/direct.h"

namespace pemmle::backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kFirstFreePort = 1024;
/// Heads are a few hundred bytes; this holds one of 16 KiB with room to read.
constexpr std::size_t kConnectionMemory = 32 * 1024;
/// Descriptors kept for what the server opens besides its connections: its data and journal, a file that it serves,
/// its listening socket and its event queue.
constexpr rlim_t kOwnDescriptors = 64;

/// A request that is still arriving: the address as it came, its headers, and as much of its body as is kept.
struct Arriving {
    DirectRequest request;
    bool started = false;
    /// Refused before its body was read, which is then only thrown away.
    bool refused = false;
    /// Its body has grown beyond the largest; the rest of it is read only to be thrown away.
    bool tooLarge = false;
};

void* Arrive(void*, const char* target, MHD_Connection*) {
    auto* arriving = new Arriving;
    arriving->request.target = target;
    return arriving;
}

void Done(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    delete static_cast<Arriving*>(*context);
    *context = nullptr;
}

void Count(void* open, MHD_Connection*, void**, MHD_ConnectionNotificationCode change) {
    auto& connections = *static_cast<std::atomic<std::size_t>*>(open);
    if (change == MHD_CONNECTION_NOTIFY_STARTED) {
        ++connections;
    } else {
        --connections;
    }
}

MHD_Result AddEachHeader(void* request, MHD_ValueKind, const char* name, const char* value) {
    static_cast<DirectRequest*>(request)->headers.emplace_back(name, value ? value : "");
    return MHD_YES;
}

MHD_Result Queue(MHD_Connection* connection, Reply reply) {
    auto* body = new std::string(std::move(reply.body));
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        body->size(), body->data(), [](void* bytes) { delete static_cast<std::string*>(bytes); }, body);
    if (!response) {
        delete body;
        return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    if (reply.status == Status::kUnauthorized) MHD_add_response_header(response, "WWW-Authenticate", "Bearer");
    if (reply.status == Status::kUnavailable) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER,
                                fmt::format("{}", Server::kRetryAfterSeconds).c_str());
    }
    if (!reply.contentRange.empty())
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_RANGE, reply.contentRange.c_str());
    // One request to a connection: none is kept open for a next request that may never come.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return queued;
}

std::optional<Method> MethodNamed(std::string_view name) {
    if (name == MHD_HTTP_METHOD_GET) return Method::Get;
    if (name == MHD_HTTP_METHOD_PUT) return Method::Put;
    if (name == MHD_HTTP_METHOD_POST) return Method::Post;
    return std::nullopt;
}

/// What its "Content-Length" declares, when it is a plain number.
std::optional<std::uint64_t> DeclaredLength(MHD_Connection* connection) {
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (!length) return std::nullopt;
    const std::string_view text(length);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Why a port cannot be listened on, from the error that binding it gave.
std::string WhyNotListening(int port, int error) {
    if (error == EADDRINUSE) return "another program is listening on that port. Choose another with --port";
    if (error == EACCES && port < kFirstFreePort) {
        return fmt::format("only the system may use ports below {}. Choose one from {} to 65535 with --port",
                           kFirstFreePort, kFirstFreePort);
    }
    if (error == EACCES) return "the system does not allow it. Choose another port with --port";
    return std::strerror(error);
}

/// A socket that listens on the loopback port, with room for a crowd to wait for its turn. Throws with the reason
/// when it cannot.
int Listen(int port) {
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listening < 0) throw std::system_error(errno, std::generic_category(), "socket");
    // Only so that a restart need not wait for the last connections to end; no second server may share the port.
    const int on = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, SOMAXCONN) != 0) {
        const int error = errno;
        close(listening);
        throw std::runtime_error(
            fmt::format("Cannot listen on {}:{}: {}.", kLoopback, port, WhyNotListening(port, error)));
    }
    return listening;
}

int BoundPort(int listening) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

/// How many connections may be open at once with descriptors to spare for the server's own files, raising the
/// system's limit as far as it lets. Were connections to take the last descriptor, a bundle could not be opened.
unsigned ConnectionsWithinLimit() {
    constexpr rlim_t kWanted = Server::kMostConnections + kOwnDescriptors;
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur >= kWanted) {
        return Server::kMostConnections;
    }
    descriptors.rlim_cur = std::min(kWanted, descriptors.rlim_max);
    if (setrlimit(RLIMIT_NOFILE, &descriptors) != 0) getrlimit(RLIMIT_NOFILE, &descriptors);
    if (descriptors.rlim_cur >= kWanted) return Server::kMostConnections;
    return static_cast<unsigned>(descriptors.rlim_cur > kOwnDescriptors ? descriptors.rlim_cur - kOwnDescriptors : 1);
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

/// What the server's thread calls for each request: once its head has come, for each part of its body, and once it
/// is whole.
struct Serving {
    static MHD_Result Handle(void* self, MHD_Connection* connection, const char*, const char* method, const char*,
                             const char* upload, std::size_t* uploadSize, void** context) {
        auto& server = *static_cast<Server*>(self);
        auto& arriving = *static_cast<Arriving*>(*context);
        if (!arriving.started) {
            arriving.started = true;
            std::optional<Reply> refusal = Refusal(server, connection, method, arriving.request);
            if (!refusal) return MHD_YES;
            arriving.refused = true;
            return Queue(connection, std::move(*refusal));
        }
        if (arriving.refused) {
            *uploadSize = 0;
            return MHD_YES;
        }
        if (*uploadSize > 0) {
            std::string& body = arriving.request.body;
            if (!arriving.tooLarge && body.size() + *uploadSize <= kLargestBody) {
                body.append(upload, *uploadSize);
            } else {
                arriving.tooLarge = true;
                body.clear();
            }
            *uploadSize = 0;
            return MHD_YES;
        }
        if (arriving.tooLarge) return Queue(connection, {.status = Status::kTooLarge, .body = ""});
        return Queue(connection, AnswerDirectly(server.service, arriving.request));
    }

    /// The answer to a request that is refused before its body is read, or nothing when the body is to come.
    static std::optional<Reply> Refusal(Server& server, MHD_Connection* connection, const char* method,
                                        DirectRequest& direct) {
        // A crowd beyond what the server serves well is told to come back, not left to wait or cut off.
        if (server.open.load() > server.busyConnections) return Reply{.status = Status::kUnavailable, .body = ""};
        const std::optional<Method> known = MethodNamed(method);
        if (!known) return Reply{.status = Status::kMethodNotAllowed, .body = ""};
        direct.method = *known;
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &AddEachHeader, &direct);

        Request head;
        for (const auto& [name, value] : direct.headers) AddHeader(head, name, value);
        if (auto refusal = TurnAway(head, server.access)) return refusal;
        if (DeclaredLength(connection).value_or(0) > kLargestBody) {
            return Reply{.status = Status::kTooLarge, .body = ""};
        }
        return std::nullopt;
    }
};

Server::FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor(LockFolder(folder)) {}

Server::FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

Server::Server(Config config, int port)
    : access{.token = UsableToken(config.token)}, lock(config.dataDir), service(std::move(config)) {
    listening = Listen(port);
    const int bound = BoundPort(listening);
    url = fmt::format("http://{}:{}", kLoopback, bound);
    access.hosts = Access::LoopbackHosts(bound);
    mostConnections = ConnectionsWithinLimit();
    busyConnections = std::max<std::size_t>(1, kBusyConnections * mostConnections / kMostConnections);

    daemon = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD, 0, nullptr, nullptr, &Serving::Handle, this,  //
                              MHD_OPTION_LISTEN_SOCKET, listening,                                         //
                              MHD_OPTION_CONNECTION_LIMIT, mostConnections,                                //
                              MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,                                 //
                              MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,                       //
                              MHD_OPTION_URI_LOG_CALLBACK, &Arrive, nullptr,                               //
                              MHD_OPTION_NOTIFY_COMPLETED, &Done, nullptr,                                 //
                              MHD_OPTION_NOTIFY_CONNECTION, &Count, &open,                                 //
                              MHD_OPTION_END);
    if (!daemon) {
        close(listening);
        throw std::runtime_error(fmt::format("Cannot serve on {}:{}.", kLoopback, bound));
    }
}

Server::~Server() {
    // It closes the listening socket too.
    MHD_stop_daemon(daemon);
}

}  // namespace pemmle::backend

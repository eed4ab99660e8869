// The backend on a loopback port. One event-driven HTTP server reads and writes every connection without blocking on
// it, so a client that sends or reads slowly, or not at all, holds up no other.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "backend/core/access.h"
#include "backend/core/service.h"

struct MHD_Daemon;

namespace pemmle::backend {

class Server {
public:
    /// Listens from now on; port 0 is any free one. It answers only requests to its own address that carry the
    /// config's token. Throws, with the reason, when it cannot listen or another server holds the data folder, and
    /// `DataError` when it cannot keep its data.
    explicit Server(Config config, int port = 0);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    /// Closes every connection; an answer that is being made is finished first.
    ~Server();

    /// Such as "http://127.0.0.1:8080".
    const std::string& Url() const { return url; }

    /// A connection that neither sends nor takes anything for so long is closed: a head or a body held back, or an
    /// answer left unread.
    static constexpr unsigned kIdleSeconds = 3;
    /// Beyond so many open connections, a new request is answered 503, to come back after `kRetryAfterSeconds`.
    static constexpr std::size_t kBusyConnections = 512;
    static constexpr unsigned kRetryAfterSeconds = 1;
    /// So many are open at most; more wait to be accepted. A file descriptor each, well within the usual 1024. Where
    /// the system allows too few descriptors for these and the server's own files, and will not raise its limit, both
    /// numbers are lowered in proportion.
    static constexpr unsigned kMostConnections = 768;

private:
    /// The data folder, held alone.
    struct FolderLock {
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

        int descriptor;
    };
    /// The server's callbacks, which reach what is below.
    friend struct Serving;

    Access access;
    FolderLock lock;
    Service service;
    std::atomic<std::size_t> open = 0;
    unsigned mostConnections = kMostConnections;
    std::size_t busyConnections = kBusyConnections;
    int listening = -1;
    MHD_Daemon* daemon = nullptr;
    std::string url;
};

}  // namespace pemmle::backend

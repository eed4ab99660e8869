// The backend on a loopback port, served by threads of its own.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "backend/core/access.h"
#include "backend/core/service.h"

namespace httplib {
class Server;
}

namespace pemmle::backend {

class Server {
public:
    /// Listens from now on; port 0 is any free one. It answers only requests to its own address that carry the
    /// config's token. Throws, with the reason, when it cannot listen or another server holds the data folder, and
    /// `DataError` when it cannot keep its data.
    explicit Server(Config config, int port = 0);
    /// Finishes the requests under way.
    ~Server();

    /// Such as "http://127.0.0.1:8080".
    const std::string& Url() const { return url; }

private:
    /// The data folder, held alone.
    struct FolderLock {
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

        int descriptor;
    };

    Access access;
    FolderLock lock;
    Service service;
    std::unique_ptr<httplib::Server> http;
    std::string url;
    std::thread listener;
};

}  // namespace pemmle::backend

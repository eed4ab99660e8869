// The backend without its sockets: it finds a request's route and runs it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <string>

#include "backend/core/database.h"
#include "backend/core/exchange.h"

namespace pemmle::backend {

struct Config {
    std::filesystem::path dataDir;
    std::filesystem::path assets;
    /// Seconds since 1970. Called on the server's threads.
    std::function<std::int64_t()> clock;
    std::uint64_t seed = 0;
    /// What the game has to send with every request; see access.h. The server starts only with one.
    std::string token;
    /// Hears, in words for whoever runs the backend, what they have to know, such as that damaged data was set
    /// aside. Standard error when it is empty.
    std::function<void(const std::string&)> tell;
};

class Service {
public:
    /// Throws `DataError` when the data cannot be opened.
    explicit Service(Config config);

    /// Any thread may call this. It answers every request, if only with an error.
    Reply Answer(const Request& request);

private:
    Config config;
    std::function<void(const std::string&)> tell;
    Database db;
    std::mt19937_64 random;
    std::mutex oneAtATime;
    /// That the data cannot be kept.
    bool toldOfData = false;
};

}  // namespace pemmle::backend

// The backend inside the game's own process, on the game's clock and chance.
#pragma once

#include <atomic>

#include "backend/host/server.h"
#include "engine/core/ref.h"

namespace pemmle {

class EmbeddedBackend : public Tracked {
public:
    /// Listens with a new token. Throws `backend::DataError`, in words for the player, when it cannot keep its data.
    EmbeddedBackend(const std::filesystem::path& dataDir, const std::filesystem::path& assets);

    const std::string& Url() const { return server.Url(); }
    /// What every request has to carry. A secret.
    const std::string& Token() const { return token; }

private:
    /// The game's clock belongs to the main thread, so the server gets a reading with every request that is sent.
    std::atomic<std::int64_t> now;
    std::string token;
    backend::Server server;
};

}  // namespace pemmle

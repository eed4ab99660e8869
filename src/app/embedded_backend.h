// The backend inside the game's own process, on the game's clock and chance.
#pragma once

#include <atomic>

#include "backend/host/server.h"
#include "engine/core/ref.h"

namespace pemmle {

class EmbeddedBackend : public Tracked {
public:
    EmbeddedBackend(const std::filesystem::path& dataDir, const std::filesystem::path& assets);

    const std::string& Url() const { return server.Url(); }

private:
    /// The game's clock belongs to the main thread, so the server gets a reading with every request that is sent.
    std::atomic<std::int64_t> now;
    backend::Server server;
};

}  // namespace pemmle

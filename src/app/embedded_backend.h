// The backend inside the game's own process, on the game's clock and chance. It is answered without a socket: the
// HTTP client hands it the requests to its address on a thread of its own, so nothing else on the machine can reach it.
#pragma once

#include <atomic>

#include "backend/core/service.h"
#include "engine/core/ref.h"

namespace pemmle {

class EmbeddedBackend : public Tracked {
public:
    /// Serves from now on. Throws `backend::DataError`, in words for the player, when it cannot keep its data.
    EmbeddedBackend(const std::filesystem::path& dataDir, const std::filesystem::path& assets);
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;
    /// Gives the answer under way; the requests still waiting fail.
    ~EmbeddedBackend() override;

    /// An address that leads nowhere but here.
    static constexpr const char* kUrl = "http://backend.invalid";

private:
    /// The game's clock belongs to the main thread, so the backend gets a reading with every request that is sent.
    std::atomic<std::int64_t> now;
    backend::Service service;
};

}  // namespace pemmle

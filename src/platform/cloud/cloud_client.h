// Starting the cloud's client, and its file storage. Every answer comes on a later frame, on the main thread.
// The database is in realtime_database.h.
#pragma once

#include <optional>
#include <string>

#include "engine/core/action.h"

namespace pemmle {

enum class DependencyStatus { Available, UnavailableOther };

class CloudClient {
public:
    /// The stand-in, which keeps its files on the backend. The setting "cloud.unavailable" makes its start fail.
    static CloudClient& Current();
    virtual ~CloudClient() = default;

    virtual void CheckAndFixDependencies(Action<DependencyStatus> done) = 0;
    /// Answers the file's address, or none when it fails.
    virtual void Upload(const std::string& path, std::string bytes, Action<const std::optional<std::string>&> done) = 0;
};

}  // namespace pemmle

// A running pemmle-server with data of its own, for scenarios in which several installs meet. It takes its token from
// a settings file, as an install that shares it would.
//
//     SharedServer server;
//     auto game = Launch(AtLevel(7).WithServer(server));
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "support/driver_process.h"
#include "support/temp_folder.h"

namespace pemmle {

/// pemmle-server, for a test that starts it with arguments of its own.
const char* ServerProgram();

class SharedServer {
public:
    /// With `now`, such as "2024-03-05T12:00:00Z", its clock starts at that time; else it keeps the system's.
    explicit SharedServer(const std::string& now = "");

    const std::string& Url() const { return url; }
    const std::string& Token() const { return token; }
    std::filesystem::path DataFile() const { return folder / "backend.db"; }

    /// Sends `body` as any client that knows the token may, which need not be the game, and answers the reply's body,
    /// which has to come with status 200.
    nlohmann::json Put(const std::string& path, const nlohmann::json& body) const { return Ask("PUT", path, body); }
    nlohmann::json Post(const std::string& path, const nlohmann::json& body) const { return Ask("POST", path, body); }

private:
    nlohmann::json Ask(const char* method, const std::string& path, const nlohmann::json& body) const;

    TempFolder folder;
    std::string token;
    DriverProcess process;
    std::string url;
};

}  // namespace pemmle

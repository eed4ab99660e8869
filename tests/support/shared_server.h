// A running pemmle-server with data of its own, for scenarios in which several installs meet. It takes its token from
// a settings file, as an install that shares it would.
//
//     SharedServer server;
//     auto game = Launch(AtLevel(7).WithServer(server));
#pragma once

#include <string>

#include "support/driver_process.h"
#include "support/temp_folder.h"

namespace pemmle {

/// pemmle-server, for a test that starts it with arguments of its own.
const char* ServerProgram();

class SharedServer {
public:
    SharedServer();

    const std::string& Url() const { return url; }
    const std::string& Token() const { return token; }
    std::filesystem::path DataFile() const { return folder / "backend.db"; }

private:
    TempFolder folder;
    std::string token;
    DriverProcess process;
    std::string url;
};

}  // namespace pemmle

// A running pemmle-server with data of its own, for scenarios in which several installs meet.
//
//     SharedServer server;
//     auto game = Launch(AtLevel(7).WithServer(server.Url()));
#pragma once

#include <string>

#include "support/driver_process.h"
#include "support/temp_folder.h"

namespace pemmle {

class SharedServer {
public:
    SharedServer();

    const std::string& Url() const { return url; }

private:
    TempFolder folder;
    DriverProcess process;
    std::string url;
};

}  // namespace pemmle

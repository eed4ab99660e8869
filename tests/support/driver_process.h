// A running pemmle-drive, and the line that leads to it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pemmle {

class DriverProcess {
public:
    /// Its standard error is appended to `errorFile`. `program` is the path of another to run in the driver's place.
    /// `zone` is the device's time zone, as the TZ variable names it.
    DriverProcess(std::vector<std::string> arguments, const std::filesystem::path& errorFile,
                  const char* program = nullptr, const std::string& zone = "UTC");
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;
    /// Kills it, unless it has quit.
    ~DriverProcess();

    /// Sends a line and returns the answer. Throws when the driver has died or hangs.
    std::string Exchange(const std::string& line);
    /// Ends its input and waits for it. True when it exited cleanly.
    bool Quit();

private:
    pid_t id = 0;
    int socket = -1;
};

}  // namespace pemmle

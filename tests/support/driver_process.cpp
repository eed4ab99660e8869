#include "support/driver_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string_view>
#include <system_error>
#include <utility>

namespace pemmle {
namespace {

constexpr timeval kPatience{.tv_sec = 600};

}  // namespace

DriverProcess::DriverProcess(std::vector<std::string> arguments, const std::filesystem::path& errorFile,
                             const char* program, const std::string& zone) {
    // A socket, because writing to a dead driver's pipe would kill the test with a signal.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    socket = ends[0];
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);

    arguments.insert(arguments.begin(), program ? program : PEMMLE_DRIVER);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // The game's days begin at the same moment on every machine, unless a test chooses another zone.
    std::string zoneSetting = "TZ=" + zone;
    std::vector<char*> environment{zoneSetting.data()};
    for (char** each = environ; *each; ++each) {
        if (!std::string_view(*each).starts_with("TZ=")) environment.push_back(*each);
    }
    environment.push_back(nullptr);
    int error = posix_spawn(&id, argv[0], &files, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);
    if (error != 0) {
        close(socket);
        throw std::system_error(error, std::generic_category(), arguments.front());
    }
}

DriverProcess::~DriverProcess() {
    if (id != 0) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(socket);
}

std::string DriverProcess::Exchange(const std::string& line) {
    std::string request = line + '\n';
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    while (!answer.ends_with('\n')) {
        std::array<char, 4096> buffer;
        ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
        if (count <= 0) throw std::runtime_error("the driver died or hung during: " + line);
        answer.append(buffer.data(), count);
    }
    return answer;
}

bool DriverProcess::Quit() {
    shutdown(socket, SHUT_WR);
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace pemmle

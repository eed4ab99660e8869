// pemmle-server: the backend alone, so that several installs can share it.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>

#include "backend/host/server.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultPort = 8080;
constexpr int kHighestPort = 65535;

/// The program lies in <prefix>/bin, or in <source tree>/<build folder>/bin.
fs::path AssetsBesideProgram() {
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share/pemmle/assets";
    return fs::is_directory(installed) ? installed : prefix.parent_path() / "assets";
}

void ServeUntilStopped(pemmle::backend::Config config, int port) {
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const pemmle::backend::Server server(std::move(config), port);
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        int port = kDefaultPort;
        std::string dataDir = "pemmle-server-data";
        std::string assets = AssetsBesideProgram();
        CLI::App parser("Pemmle's backend. Start the game with --server and the address that this prints.");
        parser.add_option("--port", port, "The loopback port; 0 for any free one (default: 8080)")
            ->check(CLI::Range(0, kHighestPort));
        parser.add_option("--data-dir", dataDir, "Where its data is kept (default: ./pemmle-server-data)");
        parser.add_option("--assets", assets, "The game's assets (default: those beside the program)");
        CLI11_PARSE(parser, argc, argv);

        ServeUntilStopped({.dataDir = dataDir,
                           .assets = assets,
                           .clock = [] { return std::time(nullptr); },
                           .seed = std::random_device()()},
                          port);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pemmle-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

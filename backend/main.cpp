// pemmle-server: the backend alone, so that several installs can share it.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backend/host/server.h"

namespace {

namespace fs = std::filesystem;

// Turns the command line into a configuration and runs one server with it until SIGINT or SIGTERM.
// `main` parses the options, takes the token from its option or from a settings file, and hands
// over to `ServeUntilStopped`, which blocks until a signal comes. The helpers report failure by
// throwing, and `main` turns that into a message on stderr and a failing exit code.
constexpr int kDefaultPort = 8080;
constexpr int kHighestPort = 65535;

/// The program lies in <prefix>/bin, or in <source tree>/<build folder>/bin.
fs::path AssetsBesideProgram() {
    // With /usr/bin/pemmle-server the prefix is /usr, and /usr/share/pemmle/assets is tried. With
    // /src/build/bin/pemmle-server it is /src/build, so the fallback is /src/assets, which is not
    // checked for existence here.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share/pemmle/assets";
    return fs::is_directory(installed) ? installed : prefix.parent_path() / "assets";
}

/// Settings are a few kilobytes; a larger file is a mistake, such as the wrong name, and is not read whole.
constexpr std::size_t kLargestSettings = 1 << 20;

/// "backend.token" of a settings file that the game may read too.
std::string TokenFromSettings(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("Cannot read the settings in {}.", file.string()));
    // One byte above the limit is asked for, so that a file of exactly 1 MiB passes and a longer
    // one shows.
    std::string text(kLargestSettings + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    if (text.size() > kLargestSettings) {
        throw std::runtime_error(fmt::format("The settings in {} are larger than the {} KiB that they may be.",
                                             file.string(), kLargestSettings / 1024));
    }
    nlohmann::json settings;
    try {
        settings = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Its message gives the line and column.
        throw std::runtime_error(fmt::format("The settings in {} are not valid: {}", file.string(), error.what()));
    }
    if (!settings.is_object()) {
        throw std::runtime_error(fmt::format("The settings in {} are no JSON object.", file.string()));
    }
    // A missing member comes back as null and fails the string test below. `value` throws on
    // anything but an object, hence the check above.
    const nlohmann::json token = settings.value(nlohmann::json::json_pointer("/backend/token"), nlohmann::json());
    if (!token.is_string()) {
        throw std::runtime_error(
            fmt::format("The settings in {} give no text as \"token\" under \"backend\".", file.string()));
    }
    return token;
}

/// How far the server's clock is set from the system's, so that it starts at `start`; 0 without one.
std::int64_t ClockOffset(const std::string& start) {
    if (start.empty()) return 0;
    std::tm time{};
    std::istringstream stream(start);
    stream >> std::get_time(&time, "%Y-%m-%dT%H:%M:%SZ");
    if (stream.fail()) throw std::invalid_argument("--now takes a time such as 2024-03-05T12:00:00Z");
    // `timegm` takes the fields as UTC, as the Z demands. A start 60 seconds behind the system's
    // clock gives -60, which the clock made in `main` adds to each reading.
    return static_cast<std::int64_t>(timegm(&time)) - std::time(nullptr);
}

void ServeUntilStopped(pemmle::backend::Config config, int port) {
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // Threads inherit this mask from their creator. A signal that comes while the server is still
    // starting stays pending until `sigwait` takes it.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const pemmle::backend::Server server(std::move(config), port);
    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe is held in a buffer, and the process now waits: without this a script would
    // not learn which port was chosen for 0.
    std::fflush(stdout);
    int received = 0;
    // Returning destroys `server`, which closes its connections. Left unblocked, a signal would by
    // default end the process without that.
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
        std::string token;
        std::string settings;
        auto* given = parser.add_option("--token", token, "What the game has to send (see docs/backend.md)");
        parser.add_option("--settings", settings, "A JSON file whose backend.token is what the game has to send")
            ->excludes(given);
        std::string now;
        parser
            .add_option("--now", now, "The time at start, such as 2024-03-05T12:00:00Z, from which its clock runs on")
            ->type_name("TIME");
        CLI11_PARSE(parser, argc, argv);
        if (!settings.empty()) token = TokenFromSettings(settings);
        // This also refuses an empty text in the settings, which `TokenFromSettings` lets through.
        if (token.empty()) {
            throw std::runtime_error(
                "It answers only a game that knows its token: give one with --token, or in a --settings file that "
                "the game reads too. See docs/backend.md.");
        }

        // The offset is worked out once, as the lambda is made, so a malformed --now fails before
        // the server listens.
        ServeUntilStopped({.dataDir = dataDir,
                           .assets = assets,
                           .clock = [offset = ClockOffset(now)] { return std::time(nullptr) + offset; },
                           .seed = std::random_device()(),
                           .token = token},
                          port);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pemmle-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

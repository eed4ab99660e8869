/*
 * Turns the command line into an `Options` and works out the folders to use when none is named.
 * The setters run inside `parser.parse`, so a bad size or server throws from there, and
 * `ReadOptions` turns that into an exit code and a line of text. `ParseOptions` wraps it for
 * programs that report on standard error. The default folders are looked up separately, and throw
 * `FileError` when nothing fits.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace pemmle {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

// A piece that is no number or is out of range becomes 0, so the one test after the loop catches
// it together with a wrong count of sides. "540X960" is lowered first and gives {540, 960}; "540",
// "99x960" and "540x960x2" are refused.
Vec2 ParseSize(const std::string& text) {
    std::vector<float> sides;
    for (const std::string& piece : Split(ToLower(text), 'x')) {
        const int side = ParseNumber<int>(piece).value_or(0);
        sides.push_back(side >= kSmallestSide && side <= kLargestSide ? static_cast<float>(side) : 0);
    }
    if (sides.size() != 2 || sides[0] == 0 || sides[1] == 0) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a window size such as 540x960, with each side "
                                                         "from {} to {} pixels",
                                                         text, kSmallestSide, kLargestSide));
    }
    return {sides[0], sides[1]};
}

std::string ParseServer(const std::string& text) {
    std::string url(Trim(text));
    while (url.ends_with('/')) url.pop_back();
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw CLI::ValidationError("--server", "expected an address such as http://localhost:8080");
    }
    return url;
}

// The setters and flags write through a reference to `options`, so it must outlive every parse
// with `parser`.
void AddOptions(CLI::App& parser, Options& options) {
    auto add = [&](const char* name, const char* value, const char* help, std::function<void(const std::string&)> set) {
        parser.add_option_function<std::string>(name, set, help)->type_name(value);
    };
    add("--data-dir", "DIR", "Where progress is kept (default: ~/.local/share/pemmle)",
        [&](const std::string& text) { options.dataDir = text; });
    add("--size", "WxH", "The window's size in pixels",
        [&](const std::string& text) { options.size = ParseSize(text); });
    add("--server", "URL", "Use this server, not the one inside the game",
        [&](const std::string& text) { options.server = ParseServer(text); });
    add("--settings", "FILE", "JSON settings to lay over the built-in ones",
        [&](const std::string& text) { options.settings = text; });
    add("--assets", "DIR", "The game's assets (default: those beside the program)",
        [&](const std::string& text) { options.assets = text; });
    parser.add_flag("--offline", options.offline, "Play as if there were no network");
    parser.add_flag("--debug", options.debug, "Turn on the debug tools and show the whole log");
    parser.set_version_flag("--version", "Pemmle " + Settings::Version());
}

/// The variable's value when it is an absolute path; any other counts as not set.
fs::path FolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // `getenv` gives null for an unset variable, so that is tested first. An empty value fails the
    // second test.
    return value && *value == '/' ? value : "";
}

}  // namespace

std::optional<OptionsEnd> ReadOptions(CLI::App& parser, Options& options, int argc, const char* const* argv) {
    AddOptions(parser, options);
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& answered) {
        // CLI11 throws for --help and --version as well. Its `Success` derives from `ParseError`,
        // so this handler has to stand first. `exit` prints the answer and gives the code.
        return OptionsEnd{parser.exit(answered)};
    } catch (const CLI::ParseError& error) {
        return OptionsEnd{kUsageError, fmt::format("{} (see --help)", error.what())};
    }
}

std::optional<int> ParseOptions(CLI::App& parser, Options& options, int argc, const char* const* argv) {
    std::optional<OptionsEnd> end = ReadOptions(parser, options, argc, argv);
    if (!end) return std::nullopt;
    // An empty problem means that --help or --version has been answered already.
    if (!end->problem.empty()) fmt::print(stderr, "{}\n", end->problem);
    return end->exitCode;
}

fs::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME counts as unset, so HOME is tried next.
    if (fs::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "pemmle";
    if (fs::path home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share/pemmle";
    throw FileError("There is no home folder to keep progress in. Name a folder with --data-dir.");
}

fs::path DefaultAssetFolder() {
    // The program lies in <prefix>/bin, or in <source tree>/<build folder>/bin.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    // For /usr/bin/pemmle the prefix is /usr, and /usr/share/pemmle/assets is tried first. For
    // /src/build/bin/pemmle it is /src/build, whose parent leads to /src/assets.
    for (const fs::path& folder : {prefix / "share/pemmle/assets", prefix.parent_path() / "assets"}) {
        if (fs::is_directory(folder)) return folder;
    }
    throw FileError("The game's assets are not beside the program. Name their folder with --assets.");
}

}  // namespace pemmle

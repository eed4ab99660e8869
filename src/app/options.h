// The command line that the game and its driver share.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace CLI {
class App;
}

namespace pemmle {

struct Options {
    std::filesystem::path dataDir;   ///< empty for the user's data folder
    std::filesystem::path assets;    ///< empty for the folder that came with the program
    std::filesystem::path settings;  ///< laid over the assets' settings.json
    std::optional<Vec2> size;        ///< of the window, in pixels
    std::string server;              ///< empty for the backend inside the game
    bool offline = false;
    bool debug = false;
};

/// How a command line ends the program before it starts.
struct OptionsEnd {
    int exitCode = 0;
    /// One line that names a bad option and what was wrong with it; empty after --help or --version.
    std::string problem;
};

/// Adds the game's options to those that `parser` has already, and reads the command line. Says how the program is
/// to end here: after --help or --version, which it has answered, or at a bad option.
std::optional<OptionsEnd> ReadOptions(CLI::App& parser, Options& options, int argc, const char* const* argv);
/// The same, for a program without a window: a bad option is said on standard error. Gives the exit code.
std::optional<int> ParseOptions(CLI::App& parser, Options& options, int argc, const char* const* argv);

/// "pemmle" in the XDG data folder.
std::filesystem::path DefaultDataFolder();
/// The assets of the installed prefix or the source tree that this program lies in.
std::filesystem::path DefaultAssetFolder();

}  // namespace pemmle

// pemmle-levelgen: writes the levels and word lists, checks the shipped ones, or prints boards.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>

#include "levelgen/generator.h"

namespace {

using namespace pemmle::levelgen;
namespace fs = std::filesystem;

// Touches only the files that differ, so a second run with the same sources writes none. A failure
// throws midway and leaves the files written before it in place.
int Write(const Files& files, const fs::path& assets) {
    const auto changed = ChangedFiles(files, assets);
    for (const std::string& path : changed) {
        // Does nothing when the folder is already there.
        fs::create_directories((assets / path).parent_path());
        std::ofstream file(assets / path, std::ios::binary);
        // The flush brings out a write error while it can still be tested; the destructor would
        // swallow it.
        if (!(file << files.at(path) << std::flush)) {
            throw std::runtime_error(fmt::format("cannot write {}", (assets / path).string()));
        }
    }
    fmt::print("Wrote {} of {} files.\n", changed.size(), files.size());
    return EXIT_SUCCESS;
}

// The exit code carries the result, so a script can fail on stale assets.
int Check(const Files& files, const fs::path& assets) {
    const auto changed = ChangedFiles(files, assets);
    for (const std::string& path : changed) {
        fmt::print("{} differs\n", path);
    }
    fmt::print("{} of {} files differ.\n", changed.size(), files.size());
    return changed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Reads the entire set first, so one missing or malformed level file stops it even when other
// levels were asked for.
int Show(const std::vector<int>& classic, const std::vector<int>& daily, const fs::path& assets) {
    const LevelSet levels = ReadLevelSet(assets);
    for (const int number : classic) {
        // Classic levels count from 1 and the list from 0, so level 1 is at index 0. Daily levels
        // are asked for by index and need no shift.
        fmt::print("Level {}\n", DrawLevel(levels.classic.at(number - 1)));
    }
    for (const int index : daily) {
        fmt::print("Daily level {}\n", DrawLevel(levels.daily.at(index)));
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Sources sources;
        fs::path assets = "assets";
        bool check = false;
        std::vector<int> classic;
        std::vector<int> daily;

        CLI::App app("Makes Pemmle's levels and bonus word lists. Run it from the root of the repository.");
        app.add_option("--assets", assets, "The assets folder")->capture_default_str();
        app.add_option("--scowl", sources.scowl, "The folder of SCOWL's word lists")->capture_default_str();
        app.add_flag("--check", check, "Write nothing; fail if a file would change");
        // The range check turns a bad number into a usage error before Show looks it up.
        app.add_option("--show", classic, "Print these shipped levels")->check(CLI::Range(1, kClassicLevelCount));
        app.add_option("--show-daily", daily, "Print these shipped daily levels")
            ->check(CLI::Range(0, kDailyLevelCount - 1));
        // The macro returns from main by itself on a usage error or after printing the help.
        CLI11_PARSE(app, argc, argv);

        // Showing comes before generation and wins over --check; it needs the assets folder but
        // not the word sources.
        if (!classic.empty() || !daily.empty()) {
            return Show(classic, daily, assets);
        }
        const Files files = Generate(sources);
        return check ? Check(files, assets) : Write(files, assets);
    } catch (const std::exception& error) {
        // Exceptions from generating, reading and writing all end here as one message and a
        // failing exit code.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

/*
 * Maps the three level lists to files and back. LevelFiles is the single table of paths and index
 * runs; FormatLevelSet and ReadLevelSet both walk it, so what one writes the other finds again.
 * The table's order matters, because reading appends to the lists as it goes.
 */
#include "levelgen/level_set.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pemmle::levelgen {
namespace {

/// A file and the run of levels that it holds.
struct LevelFile {
    std::string path;
    // Names one of the three lists without tying the entry to a particular LevelSet; it is applied
    // with .* to the set at hand.
    std::vector<Level> LevelSet::*list;
    int first = 0;
    int count = 1;

    bool IsSubworld() const { return list == &LevelSet::classic; }
};

std::vector<LevelFile> LevelFiles() {
    std::vector<LevelFile> files;
    int first = 0;
    for (int world = 0; world < kWorldCount; ++world) {
        for (int subworld = 0; subworld < kSubworldsPerWorld; ++subworld) {
            // first is 0 for the very first subworld alone. That file takes indexes 0 to 11, the
            // next one 12 to 29, and the last ends at kClassicLevelCount.
            const int count = first == 0 ? kLevelsInFirstSubworld : kLevelsPerSubworld;
            files.push_back({fmt::format("levels/level_{}_{}.txt", world, subworld), &LevelSet::classic, first, count});
            first += count;
        }
    }
    for (int i = 0; i < kDailyLevelCount; ++i) {
        // count keeps its default of 1, so each daily level has a file of its own.
        files.push_back({fmt::format("levels/daily_level_{}.txt", i), &LevelSet::daily, i});
    }
    for (int i = 0; i < kGuideLevelCount; ++i) {
        files.push_back({fmt::format("levels/guide_daily_level_{}.txt", i), &LevelSet::guide, i});
    }
    return files;
}

std::vector<Level> ParseFile(const LevelFile& file, const std::string& text) {
    try {
        auto levels = file.IsSubworld() ? ParseSubworld(text) : std::vector{ParseLevel(text)};
        if (std::ssize(levels) != file.count) {
            throw std::runtime_error(fmt::format("{} levels instead of {}", levels.size(), file.count));
        }
        return levels;
    } catch (const std::exception& error) {
        // Wraps parser errors and the count error above alike, so that the message names the file.
        throw std::runtime_error(fmt::format("{}: {}", file.path, error.what()));
    }
}

}  // namespace

Files FormatLevelSet(const LevelSet& levels) {
    Files files;
    for (const LevelFile& file : LevelFiles()) {
        std::vector<Level> run;
        run.reserve(file.count);
        // at() throws if the list is shorter than the table expects.
        for (int i = 0; i < file.count; ++i) {
            run.push_back((levels.*file.list).at(file.first + i));
        }
        files[file.path] = file.IsSubworld() ? FormatSubworld(run) : FormatLevel(run.front());
    }
    return files;
}

LevelSet ReadLevelSet(const std::filesystem::path& assets) {
    LevelSet levels;
    for (const LevelFile& file : LevelFiles()) {
        for (Level& level : ParseFile(file, ReadFile(assets / file.path))) {
            (levels.*file.list).push_back(std::move(level));
        }
    }
    return levels;
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are, which the byte-for-byte comparison in
    // ChangedFiles needs.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    std::ostringstream text;
    // An empty file sets the fail state of text here, but str() still returns an empty string.
    text << file.rdbuf();
    return text.str();
}

}  // namespace pemmle::levelgen

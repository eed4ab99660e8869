// All the levels of the game, and how they are spread over the files of the assets folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "levelgen/level.h"

namespace pemmle::levelgen {

constexpr int kWorldCount = 20;
constexpr int kSubworldsPerWorld = 5;
constexpr int kLevelsInFirstSubworld = 12;
constexpr int kLevelsPerSubworld = 18;
constexpr int kClassicLevelCount = kLevelsInFirstSubworld + (kWorldCount * kSubworldsPerWorld - 1) * kLevelsPerSubworld;
constexpr int kDailyLevelCount = 1023;
constexpr int kGuideLevelCount = 5;

/// Each list is in play order. Classic levels are numbered from 1, the others by their file.
struct LevelSet {
    std::vector<Level> classic;
    std::vector<Level> daily;
    /// The levels that teach the daily challenge.
    std::vector<Level> guide;
};

/// File contents by their path inside the assets folder.
using Files = std::map<std::string, std::string>;

Files FormatLevelSet(const LevelSet& levels);

/// Throws, naming the file, when one is missing, malformed or has the wrong number of levels.
LevelSet ReadLevelSet(const std::filesystem::path& assets);

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace pemmle::levelgen

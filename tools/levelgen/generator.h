// Makes every level and word list of the game. The same sources always give the same bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levelgen/vocabulary.h"

namespace pemmle::levelgen {

/// Throws when a source is missing, the letters run out or the validator finds a fault.
Files Generate(const Sources& sources);

/// The paths of the files that the assets folder lacks or holds with other contents.
std::vector<std::string> ChangedFiles(const Files& files, const std::filesystem::path& assets);

}  // namespace pemmle::levelgen

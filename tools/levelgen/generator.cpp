/*
 * Builds the whole output in memory, so a run that fails validation yields no files at all.
 * Generate loads the vocabulary, has two series turn word lines and recipes into levels, validates
 * the set and only then formats it as text by path. ChangedFiles compares that text with the disk
 * and writes nothing.
 */
#include "levelgen/generator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "levelgen/series.h"
#include "levelgen/validator.h"

namespace pemmle::levelgen {
namespace {

LevelSet GenerateLevels(const Sources& sources, const Vocabulary& vocabulary) {
    LevelSet levels;

    Series classic("classic", vocabulary);
    int number = 1;
    for (const auto& words : ReadWordLines(sources.data / "opening_levels.txt")) {
        levels.classic.push_back(classic.FromWords(number++, words));
    }
    // Goes on from the number that the opening lines reached: after 30 lines the first recipe is
    // for level 31.
    for (; number <= kClassicLevelCount; ++number) {
        levels.classic.push_back(classic.FromRecipe(number, ClassicRecipe(number)));
    }

    Series daily("daily", vocabulary);
    for (const auto& words : ReadWordLines(sources.data / "guide_levels.txt")) {
        levels.guide.push_back(daily.FromWords(static_cast<int>(levels.guide.size()), words));
    }
    for (int index = 0; index < kDailyLevelCount; ++index) {
        levels.daily.push_back(daily.FromRecipe(index, DailyRecipe(index)));
    }
    return levels;
}

}  // namespace

Files Generate(const Sources& sources) {
    const Vocabulary vocabulary = LoadVocabulary(sources);
    const LevelSet levels = GenerateLevels(sources, vocabulary);
    if (const Faults faults = ValidateLevelSet(levels); !faults.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
    }
    Files files = FormatLevelSet(levels);
    // merge keeps the entry already in files if both maps hold the same path.
    files.merge(FormatBonusWords(vocabulary));
    return files;
}

std::vector<std::string> ChangedFiles(const Files& files, const std::filesystem::path& assets) {
    std::vector<std::string> changed;
    for (const auto& [path, text] : files) {
        // The existence test must come first, since ReadFile throws on a file it cannot open.
        if (!std::filesystem::exists(assets / path) || ReadFile(assets / path) != text) {
            changed.push_back(path);
        }
    }
    return changed;
}

}  // namespace pemmle::levelgen

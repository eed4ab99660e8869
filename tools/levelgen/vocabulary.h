// The words of the game: SCOWL's lists, less the ones that our own lists strike out.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "levelgen/level_set.h"

namespace pemmle::levelgen {

struct Sources {
    /// The folder of SCOWL's lists.
    std::filesystem::path scowl = "/usr/share/dict/scowl";
    /// The folder of our block lists and hand-picked levels.
    std::filesystem::path data = "tools/levelgen/data";
};

struct BoardWord {
    std::string text;
    /// Among the few thousand commonest words.
    bool basic = false;
    /// Ends in -ed or -ing, which makes a duller answer.
    bool inflected = false;
};

/// All words are in upper case and in alphabetical order.
struct Vocabulary {
    /// Words that everybody knows, fit to be answers.
    std::vector<BoardWord> board;
    /// Every word that the game accepts.
    std::set<std::string> bonus;
    std::set<std::string> offensive;
};

Vocabulary LoadVocabulary(const Sources& sources);

/// The bonus word lists, one for each length.
Files FormatBonusWords(const Vocabulary& vocabulary);

/// The words of each line of a list, in upper case. Skips "#" comments.
std::vector<std::vector<std::string>> ReadWordLines(const std::filesystem::path& path);

}  // namespace pemmle::levelgen

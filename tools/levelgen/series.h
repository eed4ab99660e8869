// Makes levels one after another, remembering which letters and words the player has just had.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levelgen/crossword.h"
#include "levelgen/difficulty.h"
#include "levelgen/vocabulary.h"

namespace pemmle::levelgen {

class Series {
public:
    /// The name seeds every choice. The vocabulary must outlive the series.
    Series(std::string name, const Vocabulary& vocabulary);

    /// The next level, from hand-picked words; "*" before a word sets it alone.
    Level FromWords(int number, const std::vector<std::string>& words);

    /// The next level, on the unused letters that suit the recipe best.
    Level FromRecipe(int number, const Recipe& recipe);

private:
    /// A place in the board vocabulary.
    using WordId = int;

    /// A set of letters and the board words that it spells.
    struct Pan {
        std::vector<WordId> words;
        bool used = false;
    };

    struct Candidate {
        int cost = 0;
        /// The word that uses all the letters comes first.
        std::vector<WordId> words;

        auto operator<=>(const Candidate&) const = default;
    };

    std::optional<WordId> Find(const std::string& text) const;
    std::vector<int> WordCosts(const Recipe& recipe) const;
    std::vector<WordId> RestedWords(const Pan& pan, const Recipe& recipe) const;
    std::optional<Candidate> ChooseWords(std::vector<WordId> words, const Recipe& recipe,
                                         const std::vector<int>& costs) const;
    std::vector<Candidate> RankCandidates(const Recipe& recipe) const;
    std::optional<Level> Build(int number, const BoardWords& words);
    std::string Scramble(std::string letters, Random& random) const;

    std::string name;
    const Vocabulary& vocabulary;
    /// By their sorted letters.
    std::map<std::string, Pan> pans;
    /// For each word, the value of `made` when it was last on a board.
    std::vector<int> lastSeen;
    int made = 0;
};

}  // namespace pemmle::levelgen

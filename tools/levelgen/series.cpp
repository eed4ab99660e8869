#include "levelgen/series.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "levelgen/validator.h"
#include "levelgen/words.h"

namespace pemmle::levelgen {
namespace {

// A level is chosen by adding up what speaks against it. All costs are whole numbers and all ties
// are broken, so that every compiler makes the same choice.

/// A word costs one for each level that is missing from this distance to its last use.
constexpr int kFreshAfter = 50;
constexpr int kInflectedCost = 35;
/// For each letter that a word is shorter than the pan.
constexpr int kShortWordCost = 10;
constexpr int kWordNoise = 20;
/// For each word left off the board beyond half its size. A player who keeps finding good words
/// that are not there feels cheated, and rich letters are better saved for large boards.
constexpr int kLeftOverCost = 5;
constexpr int kPanNoise = 90;

constexpr int kMaxInflectedPerBoard = 2;
constexpr int kNeverSeen = -kFreshAfter;

/// Every different choice of three or more of the sorted letters.
std::set<std::string> Subsets(const std::string& letters) {
    std::set<std::string> subsets;
    for (unsigned mask = 1; mask < 1U << letters.size(); ++mask) {
        std::string subset;
        for (size_t i = 0; i < letters.size(); ++i) {
            if (mask & (1U << i)) {
                subset += letters[i];
            }
        }
        if (std::ssize(subset) >= kMinWordLength) {
            subsets.insert(subset);
        }
    }
    return subsets;
}

}  // namespace

Series::Series(std::string name, const Vocabulary& vocabulary)
    : name(std::move(name)), vocabulary(vocabulary), lastSeen(vocabulary.board.size(), kNeverSeen) {
    std::map<std::string, std::vector<WordId>> anagrams;
    for (WordId id = 0; id < std::ssize(vocabulary.board); ++id) {
        anagrams[SortedLetters(vocabulary.board[id].text)].push_back(id);
    }
    for (const auto& entry : anagrams) {
        auto& words = pans[entry.first].words;
        for (const std::string& subset : Subsets(entry.first)) {
            if (const auto found = anagrams.find(subset); found != anagrams.end()) {
                words.insert(words.end(), found->second.begin(), found->second.end());
            }
        }
    }
}

Level Series::FromWords(int number, const std::vector<std::string>& words) {
    BoardWords board;
    for (const std::string& entry : words) {
        const bool alone = entry.starts_with('*');
        const std::string word = entry.substr(alone ? 1 : 0);
        if (!Find(word)) {
            throw std::runtime_error(fmt::format("{} level {}: {} is not a board word", name, number, word));
        }
        (alone ? board.alone : board.crossing.emplace_back()) = word;
    }
    if (auto level = board.crossing.empty() ? std::nullopt : Build(number, board)) {
        return *level;
    }
    throw std::runtime_error(fmt::format("{} level {}: the words do not fit on a board", name, number));
}

Level Series::FromRecipe(int number, const Recipe& recipe) {
    for (const Candidate& candidate : RankCandidates(recipe)) {
        BoardWords board;
        for (const WordId id : candidate.words) {
            board.crossing.push_back(vocabulary.board[id].text);
        }
        if (recipe.aloneWord) {
            // The word that was chosen last is the least obvious one, and so worth its coins.
            board.alone = board.crossing.back();
            board.crossing.pop_back();
        }
        if (auto level = Build(number, board)) {
            return *level;
        }
    }
    throw std::runtime_error(fmt::format("{} level {}: no unused set of {} letters gives {} words", name, number,
                                         recipe.letters, recipe.words));
}

std::optional<Series::WordId> Series::Find(const std::string& text) const {
    const auto found = std::ranges::lower_bound(vocabulary.board, text, {}, &BoardWord::text);
    if (found == vocabulary.board.end() || found->text != text) {
        return std::nullopt;
    }
    return static_cast<WordId>(found - vocabulary.board.begin());
}

std::vector<int> Series::WordCosts(const Recipe& recipe) const {
    std::vector<int> costs;
    Random random(name + " words", made);
    for (WordId id = 0; id < std::ssize(vocabulary.board); ++id) {
        const BoardWord& word = vocabulary.board[id];
        const int missing = recipe.letters - static_cast<int>(word.text.size());
        const bool wantInflected = missing == 0 && recipe.inflectedLongest;
        costs.push_back(std::max(0, kFreshAfter - (made - lastSeen[id])) + (word.basic ? 0 : recipe.rareWordCost) +
                        (word.inflected != wantInflected ? kInflectedCost : 0) + kShortWordCost * missing +
                        random.Below(kWordNoise));
    }
    return costs;
}

std::vector<Series::WordId> Series::RestedWords(const Pan& pan, const Recipe& recipe) const {
    std::vector<WordId> words;
    std::ranges::copy_if(pan.words, std::back_inserter(words), [&](WordId id) {
        return made - lastSeen[id] > kWordRest && std::ssize(vocabulary.board[id].text) >= recipe.shortest;
    });
    return words;
}

/// Takes the cheapest word of the full length, the cheapest of the shortest length, and then the
/// cheapest of the rest.
std::optional<Series::Candidate> Series::ChooseWords(std::vector<WordId> words, const Recipe& recipe,
                                                     const std::vector<int>& costs) const {
    std::ranges::sort(words, {}, [&](WordId id) { return std::pair(costs[id], id); });
    for (const int length : {recipe.shortest, recipe.letters}) {
        const auto needed =
            std::ranges::find_if(words, [&](WordId id) { return std::ssize(vocabulary.board[id].text) == length; });
        if (needed == words.end()) {
            return std::nullopt;
        }
        std::rotate(words.begin(), needed, needed + 1);
    }

    Candidate candidate;
    int inflected = 0;
    for (const WordId id : words) {
        const BoardWord& word = vocabulary.board[id];
        const auto isTwin = [&](WordId other) { return ArePluralPair(word.text, vocabulary.board[other].text); };
        if ((word.inflected && inflected == kMaxInflectedPerBoard) || std::ranges::any_of(candidate.words, isTwin)) {
            continue;
        }
        inflected += word.inflected ? 1 : 0;
        candidate.words.push_back(id);
        candidate.cost += costs[id];
        if (std::ssize(candidate.words) == recipe.words) {
            // The longest word is the one that a level is remembered by, so it weighs as much as all.
            const int leftOver = std::max(0, static_cast<int>(words.size()) - recipe.words * 3 / 2);
            candidate.cost = candidate.cost / recipe.words + costs[words.front()] + kLeftOverCost * leftOver;
            return candidate;
        }
    }
    return std::nullopt;
}

std::vector<Series::Candidate> Series::RankCandidates(const Recipe& recipe) const {
    const std::vector<int> costs = WordCosts(recipe);
    std::vector<Candidate> candidates;
    for (const auto& [letters, pan] : pans) {
        if (pan.used || std::ssize(letters) != recipe.letters || std::ssize(pan.words) < recipe.words) {
            continue;
        }
        if (auto candidate = ChooseWords(RestedWords(pan, recipe), recipe, costs)) {
            candidate->cost += Random(name + letters, made).Below(kPanNoise);
            candidates.push_back(std::move(*candidate));
        }
    }
    std::ranges::sort(candidates);
    return candidates;
}

/// Lays the words out and, when they fit, counts them and their letters as used.
std::optional<Level> Series::Build(int number, const BoardWords& words) {
    Random random(name + " board", made);
    auto level = LayOut(words, random);
    if (!level) {
        return std::nullopt;
    }
    const std::string letters = SortedLetters(std::ranges::max_element(level->answers, {}, &Answer::Length)->word);
    level->number = number;
    level->letters = Scramble(letters, random);
    pans.at(letters).used = true;
    for (const Answer& answer : level->answers) {
        lastSeen[Find(answer.word).value()] = made;
    }
    ++made;
    return level;
}

/// The level list shows the letters in the order stored, which should give nothing away and be polite.
std::string Series::Scramble(std::string letters, Random& random) const {
    const auto isHidden = [&](const std::string& word) { return letters.find(word) != std::string::npos; };
    constexpr int kMaxShuffles = 100;
    for (int i = 0; i < kMaxShuffles; ++i) {
        random.Shuffle(letters);
        if (!Find(letters) && std::ranges::none_of(vocabulary.offensive, isHidden)) {
            break;
        }
    }
    return letters;
}

}  // namespace pemmle::levelgen

/*
 * Narrows SCOWL's lists down to the words of the game, and formats the accepted ones as files by
 * length. The widest reading, less the struck words, becomes the bonus set. Board words must be in
 * that set and pass stricter tests too, so it has to be complete before the board is filled. Words
 * turn to upper case as they are read, and later comparisons rely on it.
 */
#include "levelgen/vocabulary.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>
#include <span>
#include <sstream>

#include "levelgen/words.h"

namespace pemmle::levelgen {
namespace {

using WordSet = std::set<std::string>;

// SCOWL sorts words into sizes: the smaller the size, the commoner the word.
constexpr int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70};
constexpr int kBasicSize = 10;
constexpr int kBoardSize = 20;
constexpr int kBonusSize = 70;

// Boards keep to the words that are spelled alike on both sides of the Atlantic.
constexpr std::string_view kBoardSpellings[] = {"english"};
constexpr std::string_view kBonusSpellings[] = {"english",   "american",  "british",          "british_z",
                                                "variant_1", "variant_2", "british_variant_1"};

constexpr std::pair<std::string_view, std::string_view> kAccents[] = {
    {"á", "a"}, {"â", "a"}, {"ä", "a"}, {"ç", "c"}, {"é", "e"}, {"è", "e"}, {"ê", "e"},
    {"ï", "i"}, {"ñ", "n"}, {"ó", "o"}, {"ô", "o"}, {"ö", "o"}, {"û", "u"}, {"ü", "u"}};

// Has to run before words are filtered: IsLower refuses the bytes of an accented letter, so café
// would be lost instead of read as cafe. The search resumes at the plain letter just put in, which
// cannot match again.
std::string WithoutAccents(std::string text) {
    for (const auto& [accented, plain] : kAccents) {
        for (size_t at = text.find(accented); at != std::string::npos; at = text.find(accented, at)) {
            text.replace(at, accented.size(), plain);
        }
    }
    return text;
}

bool IsLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}

/// The plain words up to a size: nothing with a capital or an apostrophe.
WordSet ReadScowl(const Sources& sources, std::span<const std::string_view> spellings, int maxSize) {
    WordSet words;
    for (const std::string_view spelling : spellings) {
        for (const int size : kSizes) {
            // The sizes rise, so the first one that is too large ends the list: a limit of 20
            // reads english-words.10 and english-words.20.
            if (size > maxSize) {
                break;
            }
            std::istringstream text(
                WithoutAccents(ReadFile(sources.scowl / fmt::format("{}-words.{}", spelling, size))));
            for (std::string word; text >> word;) {
                if (std::ssize(word) <= kMaxWordLength && std::ranges::all_of(word, IsLower)) {
                    words.insert(Upper(word));
                }
            }
        }
    }
    return words;
}

WordSet ReadList(const std::filesystem::path& path) {
    WordSet words;
    for (const auto& line : ReadWordLines(path)) {
        words.insert(line.begin(), line.end());
    }
    return words;
}

/// Adds every way in which -ed and -ing could be joined on; the misspelled ones match nothing.
WordSet WithVerbForms(const WordSet& words) {
    WordSet forms = words;
    for (const std::string& word : words) {
        // STOP yields STOPED, STOPING, STOPPED and STOPPING; BAKE loses its E and yields BAKED and
        // BAKING, among others. Words from ReadList are never empty, so back() is valid.
        const std::string stem = word.ends_with('E') ? word.substr(0, word.size() - 1) : word;
        const std::string doubled = word + word.back();
        forms.insert({stem + "ED", stem + "ING", doubled + "ED", doubled + "ING"});
    }
    return forms;
}

// The SS test spares words such as PRINCESS, which would otherwise pass for the plural of PRINCES.
bool IsSForm(const std::string& word, const WordSet& known) {
    // HIS and GAS only look like plurals.
    return std::ssize(word) > kMinWordLength && !word.ends_with("SS") &&
           std::ranges::any_of(StemsOfSForm(word), [&](const std::string& stem) { return known.contains(stem); });
}

// The lengths keep out RED and BRING, and the EED test keeps out SPEED.
bool LooksInflected(const std::string& word) {
    return (word.size() >= 4 && word.ends_with("ED") && !word.ends_with("EED")) ||
           (word.size() >= 6 && word.ends_with("ING"));
}

}  // namespace

Vocabulary LoadVocabulary(const Sources& sources) {
    Vocabulary vocabulary;
    vocabulary.offensive = ReadList(sources.data / "offensive.txt");

    // Kept apart from the bonus words because IsSForm also needs the stems that our lists strike
    // out: a plural stays off the board even when its singular is no bonus word.
    const WordSet known = ReadScowl(sources, kBonusSpellings, kBonusSize);
    const WordSet notWords = ReadList(sources.data / "not_words.txt");
    for (const std::string& word : known) {
        if (std::ssize(word) >= kMinWordLength && !vocabulary.offensive.contains(word) && !notWords.contains(word)) {
            vocabulary.bonus.insert(word);
        }
    }

    const WordSet basic = ReadScowl(sources, kBoardSpellings, kBasicSize);
    const WordSet notOnBoards = WithVerbForms(ReadList(sources.data / "not_on_boards.txt"));
    // A set is walked in alphabetical order, and Series::Find relies on that order for its binary
    // search of the board.
    for (const std::string& word : ReadScowl(sources, kBoardSpellings, kBoardSize)) {
        if (vocabulary.bonus.contains(word) && !notOnBoards.contains(word) && !IsSForm(word, known)) {
            vocabulary.board.push_back({word, basic.contains(word), LooksInflected(word)});
        }
    }
    return vocabulary;
}

Files FormatBonusWords(const Vocabulary& vocabulary) {
    std::map<size_t, std::vector<std::string>> byLength;
    for (const std::string& word : vocabulary.bonus) {
        byLength[word.size()].push_back(Lower(word));
    }
    Files files;
    for (const auto& [length, words] : byLength) {
        // The separator carries the closing quote of one word and the opening quote of the next. A
        // length without words gets no file.
        files[fmt::format("words/{}.txt", length)] = fmt::format("[\n\"{}\"\n]\n", fmt::join(words, "\",\n\""));
    }
    return files;
}

std::vector<std::vector<std::string>> ReadWordLines(const std::filesystem::path& path) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream text(ReadFile(path));
    for (std::string line; std::getline(text, line);) {
        // Without a # find returns npos, and substr then takes the whole line.
        std::istringstream words(Upper(line.substr(0, line.find('#'))));
        std::vector<std::string> list{std::istream_iterator<std::string>(words), {}};
        // Blank lines and lines of comment alone leave no entry, so a place in the result is not a
        // line number.
        if (!list.empty()) {
            lines.push_back(std::move(list));
        }
    }
    return lines;
}

}  // namespace pemmle::levelgen

/*
 * Compares words by their letters and endings alone, without a dictionary. One table of endings
 * serves both StemsOfSForm, which proposes stems for its caller to look up, and ArePluralPair,
 * which has both words at hand and also knows the irregular forms.
 */
#include "levelgen/words.h"

#include <algorithm>
#include <utility>

namespace pemmle::levelgen {
namespace {

/// An ending of the longer form, and what the stem has in its place.
using Ending = std::pair<std::string_view, std::string_view>;

constexpr Ending kSEndings[] = {{"S", ""},    {"SES", "S"}, {"XES", "X"}, {"ZES", "Z"}, {"HES", "H"},
                                {"OES", "O"}, {"IES", "Y"}, {"VES", "F"}, {"VES", "FE"}};

constexpr Ending kIrregularEndings[] = {
    {"MEN", "MAN"},  {"FEET", "FOOT"}, {"TEETH", "TOOTH"},    {"GEESE", "GOOSE"},   {"MICE", "MOUSE"},
    {"DICE", "DIE"}, {"HAS", "HAVE"},  {"CHILDREN", "CHILD"}, {"PEOPLE", "PERSON"}, {"MEDIA", "MEDIUM"}};

// Both words must be equal once their endings are cut off: WOLVES less VES and WOLF less F both
// leave WOL. This works in one direction only, so ArePluralPair asks twice.
bool IsFormOf(std::string_view form, std::string_view stem) {
    const auto matches = [&](const Ending& ending) {
        return form.ends_with(ending.first) && stem.ends_with(ending.second) &&
               form.substr(0, form.size() - ending.first.size()) == stem.substr(0, stem.size() - ending.second.size());
    };
    return std::ranges::any_of(kSEndings, matches) || std::ranges::any_of(kIrregularEndings, matches);
}

std::string ShiftAlphabet(std::string text, char from, char to) {
    for (char& letter : text) {
        if (letter >= from && letter <= from + ('z' - 'a')) {
            letter = static_cast<char>(letter - from + to);
        }
    }
    return text;
}

}  // namespace

std::string Upper(std::string text) {
    return ShiftAlphabet(std::move(text), 'a', 'A');
}

std::string Lower(std::string text) {
    return ShiftAlphabet(std::move(text), 'A', 'a');
}

std::string SortedLetters(std::string letters) {
    std::ranges::sort(letters);
    return letters;
}

bool CanSpell(std::string_view word, std::string_view letters) {
    // Repeats are compared by count, so LEVEL needs two Ls and two Es in the pan.
    return std::ranges::all_of(
        word, [&](char letter) { return std::ranges::count(word, letter) <= std::ranges::count(letters, letter); });
}

std::vector<std::string> StemsOfSForm(const std::string& word) {
    std::vector<std::string> stems;
    // More than one row may match, and the results need not be words: GIVES leads to GIVE, GIF and
    // GIFE.
    for (const auto& [ending, replacement] : kSEndings) {
        if (word.ends_with(ending)) {
            stems.push_back(word.substr(0, word.size() - ending.size()).append(replacement));
        }
    }
    return stems;
}

bool ArePluralPair(const std::string& first, const std::string& second) {
    return IsFormOf(first, second) || IsFormOf(second, first);
}

}  // namespace pemmle::levelgen

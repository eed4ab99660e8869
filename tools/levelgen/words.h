// Small facts about words that the generator and the validator must agree on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pemmle::levelgen {

/// These change A to Z only, whatever the locale.
std::string Upper(std::string text);
std::string Lower(std::string text);

/// The letters in alphabetical order, which is the same for all anagrams.
std::string SortedLetters(std::string letters);

/// Whether the word can be swiped from the letters, each used at most once. Both are upper case.
bool CanSpell(std::string_view word, std::string_view letters);

/// What the word would be the plural or -s form of, going by its spelling alone.
std::vector<std::string> StemsOfSForm(const std::string& word);

/// Whether one word is the other's plural or -s form, as CAT and CATS or MAN and MEN are.
bool ArePluralPair(const std::string& first, const std::string& second);

}  // namespace pemmle::levelgen

// The dictionary of words that count as extra words although they are not on the board.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace pemmle {

/// A ternary search tree of words, built once and then only read. It lies in one array of bytes, the root first. A
/// node is its letter and its flags, then the places of those of its lower and higher subtrees that it has, three
/// bytes each, and then its middle subtree. Most nodes have neither, so a node takes under three bytes.
class TSTNode {
public:
    /// A tree of `words` in any order, balanced whatever their order; a word listed twice is stored once. Throws
    /// `std::invalid_argument` when one of them is empty.
    static TSTNode Of(std::vector<std::string_view> words);

    /// Whether `key` is a whole word of the tree, letter case and all.
    bool Get(std::string_view key) const;
    /// The most nodes that a look-up can visit.
    int Height() const;
    /// One for each distinct start of a word.
    std::size_t NodeCount() const { return nodeCount; }
    std::size_t ByteCount() const { return bytes.size(); }

private:
    using Place = std::uint32_t;  ///< of a node in `bytes`
    enum Flag : std::uint8_t { kLeaf = 1, kMiddle = 2, kLower = 4, kHigher = 8 };
    static constexpr Place kPlaceBytes = 3;
    static constexpr Place kMostBytes = Place{1} << (8 * kPlaceBytes);

    Place ReadPlace(Place at) const;
    void WritePlace(Place at, Place place);

    std::vector<std::uint8_t> bytes;
    std::size_t nodeCount = 0;
};

/// The tree of a stored list of words, a JSON array of strings, with the length of the list's first word, which is
/// the length it is filed under. Throws `JsonError` when the text is no such array, and `std::invalid_argument` when
/// the array or one of its words is empty.
std::pair<std::size_t, TSTNode> ReadBonusList(std::string_view list);

/// Empty at first: each length can be looked up as soon as its list has arrived.
class BonusData : public Tracked {
public:
    /// The first tree of a length stays.
    void AddToWordList(std::size_t length, TSTNode tNode) { WordList.try_emplace(length, std::move(tNode)); }
    /// In any letter case.
    bool IsInBonusWords(std::string_view word) const;

private:
    std::map<std::size_t, TSTNode> WordList;
};

}  // namespace pemmle

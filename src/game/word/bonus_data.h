// The dictionary of words that count as extra words although they are not on the board.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace pemmle {

/// A ternary search tree of words, built once and then only read. Its nodes lie in one array, each followed by its
/// middle subtree, so that a node stores only its lower and higher links: 8 bytes a node.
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
    std::size_t NodeCount() const { return nodes.size(); }

private:
    using Link = std::uint32_t;         ///< an index into `nodes`
    static constexpr Link kNoNode = 0;  ///< the root is nobody's child
    static constexpr Link kMostNodes = (Link{1} << 24) - 1;

    struct Node {
        Link c : 8;  ///< the letter, as an unsigned byte
        Link left : 24;
        Link isLeaf : 1;
        Link hasMid : 1;  ///< the middle subtree begins at the next node
        Link right : 30;
    };
    static_assert(sizeof(Node) == 8);

    std::vector<Node> nodes;  // the root first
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

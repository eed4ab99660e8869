// The dictionary of words that count as extra words although they are not on the board.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace pemmle {

/// A ternary search tree of words.
class TSTNode {
public:
    /// A tree that is balanced whatever the order of `words`. Throws when one of them is empty.
    static TSTNode Of(std::vector<std::string> words);

    /// Throws when `key` is empty.
    void Put(std::string_view key);
    /// Whether `key` is a whole word of the tree.
    bool Get(std::string_view key) const;
    /// The most nodes that a look-up can visit.
    int Height() const { return HeightBelow(root); }

private:
    using Link = std::int32_t;  ///< an index into `nodes`
    static constexpr Link kNoNode = -1;

    struct Node {
        Link mid = kNoNode, left = kNoNode, right = kNoNode;
        char c = 0;
        bool isLeaf = false;
    };

    Link Put(Link at, std::string_view rest);
    int HeightBelow(Link at) const;

    Link root = kNoNode;
    std::vector<Node> nodes;
};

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

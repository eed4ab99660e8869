#include "game/word/bonus_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>

#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "framework/runtime/loom.h"
#include "framework/utils/json.h"
#include "game/word/load_bonus_command.h"

namespace pemmle {
namespace {

constexpr int kShortestWord = 3;
constexpr int kLongestWord = 8;

using Words = std::span<const std::string_view>;

unsigned char LetterAt(std::string_view word, std::size_t at) {
    return static_cast<unsigned char>(word[at]);
}

/// What a node of the tree is, before it has a place.
struct NodeShape {
    unsigned char letter;
    bool leaf, middle, lower, higher;
};

enum class Side { middle, lower, higher };

/// Walks the tree of `sorted` in the order in which its nodes are laid out: a node, then its middle, lower and higher
/// subtrees. `place(shape, parent, side)` puts a node after the one before and returns its place; `parent` is the
/// place of the node above and `side` says which of its subtrees this node begins.
template <class Place, class PlaceNode>
void Lay(Words sorted, PlaceNode place) {
    // The words of a subtree share their first `depth` letters and are all longer. Its root takes the letter of the
    // middle word, which keeps each level's choice of letters balanced by the words behind each.
    struct Subtree {
        Words words;
        std::size_t depth;
        Place parent;
        Side side;
    };
    std::vector<Subtree> pending;
    if (!sorted.empty()) pending.push_back({sorted, 0, 0, Side::middle});
    while (!pending.empty()) {
        const auto [words, depth, parent, side] = pending.back();
        pending.pop_back();
        const unsigned char letter = LetterAt(words[words.size() / 2], depth);
        const auto lower = std::ranges::partition_point(words, [&](auto w) { return LetterAt(w, depth) < letter; });
        const auto past = std::ranges::partition_point(words, [&](auto w) { return LetterAt(w, depth) <= letter; });
        // A word that ends at this letter comes before the longer ones that go on from it.
        const auto ending = std::ranges::partition_point(lower, past, [&](auto w) { return w.size() == depth + 1; });

        const NodeShape shape{letter, ending != lower, ending != past, lower != words.begin(), past != words.end()};
        const Place at = place(shape, parent, side);
        // Last in, first laid out: the middle subtree goes right after its node.
        if (shape.higher) pending.push_back({{past, words.end()}, depth, at, Side::higher});
        if (shape.lower) pending.push_back({{words.begin(), lower}, depth, at, Side::lower});
        if (shape.middle) pending.push_back({{ending, past}, depth + 1, at, Side::middle});
    }
}

/// Gathers the words of a JSON array of strings into one buffer, with no string or document node for each word.
class ListReader {
public:
    std::size_t firstLength = 0;
    std::string letters;
    std::vector<std::uint32_t> ends;  ///< of each word in `letters`

    bool start_array(std::size_t) {
        if (++depth > 1) Refuse("a list inside the list");
        return true;
    }
    bool end_array() {
        --depth;
        return true;
    }
    bool string(std::string& word) {
        if (depth != 1) Refuse("a word outside a list");
        if (word.empty()) throw std::invalid_argument("a bonus word is empty");
        if (ends.empty()) firstLength = word.size();
        letters += word;
        ends.push_back(static_cast<std::uint32_t>(letters.size()));
        return true;
    }

    bool null() { Refuse("null"); }
    bool boolean(bool) { Refuse("a bool"); }
    bool number_integer(std::int64_t) { Refuse("a number"); }
    bool number_unsigned(std::uint64_t) { Refuse("a number"); }
    bool number_float(double, const std::string&) { Refuse("a number"); }
    template <class Bytes>
    bool binary(Bytes&) {
        Refuse("bytes");
    }
    bool start_object(std::size_t) { Refuse("an object"); }
    bool key(std::string&) { Refuse("an object"); }
    bool end_object() { Refuse("an object"); }
    template <class Error>
    bool parse_error(std::size_t, const std::string&, const Error& error) {
        throw JsonError(error.what());
    }

private:
    [[noreturn]] static void Refuse(std::string_view found) {
        throw JsonError(fmt::format("a list of bonus words holds {}", found));
    }

    int depth = 0;
};

/// Runs on a worker. `dictionary` is only passed on: a restart may have dropped it by the time the tree is ready.
void BuildTree(const std::string& list, Ref<BonusData> dictionary) {
    auto [length, built] = ReadBonusList(list);
    auto tree = std::make_shared<TSTNode>(std::move(built));
    Loom::QueueOnMainThread(Unowned([dictionary, length, tree] {
        if (dictionary) dictionary->AddToWordList(length, std::move(*tree));
    }));
}

}  // namespace

TSTNode TSTNode::Of(std::vector<std::string_view> words) {
    if (!std::ranges::is_sorted(words)) std::ranges::sort(words);
    if (!words.empty() && words.front().empty()) throw std::invalid_argument("a bonus word is empty");
    const auto size = [](const NodeShape& node) { return 2 + kPlaceBytes * (node.lower + node.higher); };

    // Once to measure, so that the bytes are taken once and at their final size.
    std::size_t total = 0;
    TSTNode tree;
    Lay<std::size_t>(words, [&](const NodeShape& node, std::size_t, Side) {
        ++tree.nodeCount;
        return std::exchange(total, total + size(node));
    });
    if (total > kMostBytes) throw std::length_error("a list of bonus words is too long");

    tree.bytes.reserve(total);
    Lay<Place>(words, [&](const NodeShape& node, Place parent, Side side) {
        const auto at = static_cast<Place>(tree.bytes.size());
        if (side == Side::lower) tree.WritePlace(parent + 2, at);
        if (side == Side::higher) tree.WritePlace(parent + 2 + (tree.bytes[parent + 1] & kLower ? kPlaceBytes : 0), at);
        tree.bytes.push_back(node.letter);
        tree.bytes.push_back((node.leaf ? kLeaf : 0) | (node.middle ? kMiddle : 0) | (node.lower ? kLower : 0) |
                             (node.higher ? kHigher : 0));
        tree.bytes.resize(tree.bytes.size() + size(node) - 2);
        return at;
    });
    return tree;
}

bool TSTNode::Get(std::string_view key) const {
    if (nodeCount == 0 || key.empty()) return false;
    Place at = 0;
    for (std::size_t letter = 0;;) {
        const unsigned char unit = LetterAt(key, letter);
        const std::uint8_t flags = bytes[at + 1];
        if (unit == bytes[at]) {
            if (++letter == key.size()) return flags & kLeaf;
            if (!(flags & kMiddle)) return false;
            at += 2 + kPlaceBytes * (((flags & kLower) != 0) + ((flags & kHigher) != 0));
        } else if (unit < bytes[at]) {
            if (!(flags & kLower)) return false;
            at = ReadPlace(at + 2);
        } else {
            if (!(flags & kHigher)) return false;
            at = ReadPlace(at + 2 + (flags & kLower ? kPlaceBytes : 0));
        }
    }
}

int TSTNode::Height() const {
    int most = 0;
    std::vector<std::pair<Place, int>> pending;
    if (nodeCount > 0) pending.emplace_back(0, 1);
    while (!pending.empty()) {
        const auto [at, height] = pending.back();
        pending.pop_back();
        most = std::max(most, height);
        const std::uint8_t flags = bytes[at + 1];
        Place next = at + 2;
        if (flags & kLower) pending.emplace_back(ReadPlace(std::exchange(next, next + kPlaceBytes)), height + 1);
        if (flags & kHigher) pending.emplace_back(ReadPlace(std::exchange(next, next + kPlaceBytes)), height + 1);
        if (flags & kMiddle) pending.emplace_back(next, height + 1);
    }
    return most;
}

TSTNode::Place TSTNode::ReadPlace(Place at) const {
    return bytes[at] | bytes[at + 1] << 8 | Place{bytes[at + 2]} << 16;
}

void TSTNode::WritePlace(Place at, Place place) {
    for (Place i = 0; i < kPlaceBytes; ++i) bytes[at + i] = static_cast<std::uint8_t>(place >> (8 * i));
}

std::pair<std::size_t, TSTNode> ReadBonusList(std::string_view list) {
    ListReader reader;
    reader.letters.reserve(list.size());
    Json::sax_parse(list.begin(), list.end(), &reader);
    if (reader.ends.empty()) throw std::invalid_argument("a list of bonus words is empty");

    std::vector<std::string_view> words;
    words.reserve(reader.ends.size());
    std::uint32_t begin = 0;
    for (std::uint32_t end : std::exchange(reader.ends, {})) {
        words.emplace_back(reader.letters.data() + begin, end - begin);
        begin = end;
    }
    return {reader.firstLength, TSTNode::Of(std::move(words))};
}

bool BonusData::IsInBonusWords(std::string_view word) const {
    auto tree = WordList.find(word.size());
    return tree != WordList.end() && tree->second.Get(ToLower(word));
}

void LoadBonusCommand::Execute() {
    auto build = [dictionary = Ref(DataManager::BonusData())](Asset<TextAsset> list) {
        if (list) Loom::RunAsync([list, dictionary] { BuildTree(list->text, dictionary); });
    };
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        ResMgr::LoadAsync<TextAsset>(fmt::format("{}.txt", length), Unowned(build), true);
    }
}

}  // namespace pemmle

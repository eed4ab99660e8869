#include "game/word/bonus_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>

#include "data/models/data_manager.h"
#include "engine/assets/assets.h"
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

/// Sorted words have one node for each letter that is not shared with the word before.
std::size_t CountNodes(Words sorted) {
    std::size_t count = 0;
    std::string_view before;
    for (std::string_view word : sorted) {
        count += static_cast<std::size_t>(word.end() - std::ranges::mismatch(word, before).in1);
        before = word;
    }
    return count;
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
    const std::size_t count = CountNodes(words);
    if (count > kMostNodes) throw std::length_error("a list of bonus words is too long");

    TSTNode tree;
    tree.nodes.reserve(count);
    // The words of a subtree share their first `depth` letters and are all longer. Its root takes the letter of the
    // middle word, which keeps each level's choice of letters balanced by the words behind each.
    enum class Side { middle, lower, higher };  // a middle subtree needs no link
    struct Subtree {
        Words words;
        std::size_t depth;
        Link parent;
        Side side;
    };
    std::vector<Subtree> pending;
    if (!words.empty()) pending.push_back({words, 0, kNoNode, Side::middle});
    while (!pending.empty()) {
        const auto [subtree, depth, parent, side] = pending.back();
        pending.pop_back();
        const unsigned char letter = LetterAt(subtree[subtree.size() / 2], depth);
        const auto lower = std::ranges::partition_point(subtree, [&](auto w) { return LetterAt(w, depth) < letter; });
        const auto past = std::ranges::partition_point(subtree, [&](auto w) { return LetterAt(w, depth) <= letter; });
        // A word that ends at this letter comes before the longer ones that go on from it.
        const auto ending = std::ranges::partition_point(lower, past, [&](auto w) { return w.size() == depth + 1; });

        const auto at = static_cast<Link>(tree.nodes.size());
        if (side == Side::lower) tree.nodes[parent].left = at;
        if (side == Side::higher) tree.nodes[parent].right = at;
        tree.nodes.push_back({.c = letter, .left = kNoNode, .isLeaf = ending != lower, .hasMid = ending != past});
        // Last in, first laid out: the middle subtree goes right after its node.
        if (past != subtree.end()) pending.push_back({{past, subtree.end()}, depth, at, Side::higher});
        if (lower != subtree.begin()) pending.push_back({{subtree.begin(), lower}, depth, at, Side::lower});
        if (ending != past) pending.push_back({{ending, past}, depth + 1, at, Side::middle});
    }
    return tree;
}

bool TSTNode::Get(std::string_view key) const {
    if (nodes.empty() || key.empty()) return false;
    Link at = 0;
    for (std::size_t letter = 0;;) {
        const Node node = nodes[at];
        const unsigned char unit = LetterAt(key, letter);
        if (unit == node.c) {
            if (++letter == key.size()) return node.isLeaf;
            if (!node.hasMid) return false;
            ++at;
        } else {
            at = unit < node.c ? node.left : node.right;
            if (at == kNoNode) return false;
        }
    }
}

int TSTNode::Height() const {
    // Every node lies before its subtrees.
    std::vector<int> below(nodes.size() + 1, 0);
    const auto heightAt = [&](std::size_t at) { return at == kNoNode ? 0 : below[at]; };
    for (std::size_t at = nodes.size(); at-- > 0;) {
        const Node& node = nodes[at];
        below[at] = 1 + std::max({heightAt(node.left), node.hasMid ? below[at + 1] : 0, heightAt(node.right)});
    }
    return nodes.empty() ? 0 : below[0];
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
    // Nothing reads a list once its tree is built, so nothing but its job keeps it.
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        Assets::LoadAsync<TextAsset>(fmt::format("{}.txt", length), Unowned(build));
    }
}

}  // namespace pemmle

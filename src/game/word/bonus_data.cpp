#include "game/word/bonus_data.h"

#include <span>

#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "framework/runtime/loom.h"
#include "framework/utils/json.h"
#include "game/word/load_bonus_command.h"

namespace pemmle {
namespace {

constexpr int kShortestWord = 3;
constexpr int kLongestWord = 8;

/// In sorted order each node's neighbours would form a chain.
void PutMiddleFirst(TSTNode& tree, std::span<const std::string> sorted) {
    if (sorted.empty()) return;
    const std::size_t middle = sorted.size() / 2;
    tree.Put(sorted[middle]);
    PutMiddleFirst(tree, sorted.first(middle));
    PutMiddleFirst(tree, sorted.subspan(middle + 1));
}

/// Runs on a worker. `dictionary` is only passed on: a restart may have dropped it by the time the tree is ready.
void BuildTree(const std::string& list, Ref<BonusData> dictionary) {
    auto words = FromJson<std::vector<std::string>>(list);
    if (words.empty()) throw std::invalid_argument("a list of bonus words is empty");
    const std::size_t length = words.front().size();
    auto tree = std::make_shared<TSTNode>(TSTNode::Of(std::move(words)));
    Loom::QueueOnMainThread(Unowned([dictionary, length, tree] {
        if (dictionary) dictionary->AddToWordList(length, std::move(*tree));
    }));
}

}  // namespace

TSTNode TSTNode::Of(std::vector<std::string> words) {
    if (!std::ranges::is_sorted(words)) std::ranges::sort(words);
    TSTNode tree;
    PutMiddleFirst(tree, words);
    tree.nodes.shrink_to_fit();
    return tree;
}

void TSTNode::Put(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("a bonus word is empty");
    root = Put(root, key);
}

TSTNode::Link TSTNode::Put(Link at, std::string_view rest) {
    if (at == kNoNode) {
        at = static_cast<Link>(nodes.size());
        nodes.push_back({.c = rest.front()});
    }
    const Node node = nodes[at];  // a copy, because the nodes move as they grow
    if (rest.front() < node.c) {
        nodes[at].left = Put(node.left, rest);
    } else if (rest.front() > node.c) {
        nodes[at].right = Put(node.right, rest);
    } else if (rest.size() > 1) {
        nodes[at].mid = Put(node.mid, rest.substr(1));
    } else {
        nodes[at].isLeaf = true;
    }
    return at;
}

bool TSTNode::Get(std::string_view key) const {
    for (Link at = root; at != kNoNode && !key.empty();) {
        const Node& node = nodes[at];
        if (key.front() != node.c) {
            at = key.front() < node.c ? node.left : node.right;
            continue;
        }
        key.remove_prefix(1);
        if (key.empty()) return node.isLeaf;
        at = node.mid;
    }
    return false;
}

int TSTNode::HeightBelow(Link at) const {
    if (at == kNoNode) return 0;
    const Node& node = nodes[at];
    return 1 + std::max({HeightBelow(node.left), HeightBelow(node.mid), HeightBelow(node.right)});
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

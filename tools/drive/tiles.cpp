// The tile game: `tiles` in the state, and solving its levels by taps.
#include "driver.h"
#include "engine/input/pointer.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_util.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/rules/tile_game_majiang_rule.h"
#include "tilegen/solver.h"
#include "ui/pages/page_manager.h"

namespace pemmle::Drive {
namespace {

/// How long a tile may stay out of reach, behind a flying tile or an opening animation.
constexpr int kPatienceFrames = 15 * Time::kFramesPerSecond;
constexpr int kPairAttempts = 500;

Ref<UITileGame> PlayPage() {
    Ref<PageManager> pages = PageManager::Existing();
    return pages ? pages->GetCurrentFullPage().As<UITileGame>() : nullptr;
}

bool IsMode(int playMode) {
    return TileGameManager::Instance().PlayMode() == playMode;
}

/// On the board and in the recall area.
BlockList TilesInPlay(const UITileGame& page) {
    BlockList tiles = page.blocks;
    for (const BlockList& column : page.useProp1Blocks) tiles.insert(tiles.end(), column.begin(), column.end());
    return tiles;
}

Json Tiles() {
    Json list = Json::array();
    Ref<UITileGame> page = PlayPage();
    for (const Ref<BaseBlock>& tile : page ? TilesInPlay(*page) : BlockList{}) {
        bool free = tile->IsActive() &&
                    (!IsMode(TilePlayMode::kMahjong) || TileGameMajiangRule::CheckCanSelect(*tile, page->blocks));
        list.push_back(
            WithPixel({{"face", tile->cardData.showCard}, {"free", free}}, PixelOf(tile->Object().WorldPosition())));
    }
    return list;
}

// ---- Planning

CoverRelation CoversAmong(const BlockList& tiles) {
    CoverRelation covers(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (const Ref<BaseBlock>& upper : tiles[i]->posData.presets) {
            covers[i].push_back(static_cast<int>(std::ranges::find(tiles, upper) - tiles.begin()));
        }
    }
    return covers;
}

BlockList PlanTriples(const UITileGame& page) {
    const BlockList tiles = TilesInPlay(page);
    auto taps =
        tilegen::Solve({BlockUtil::FacesOf(tiles), CoversAmong(tiles), BlockUtil::FacesOf(page.displaySelectBlocks)});
    if (!taps) throw std::runtime_error("found no way to win the level from here");
    BlockList plan;
    for (int tile : *taps) plan.push_back(tiles[tile]);
    return plan;
}

/// Takes pairs in the order of `left` until none can be taken.
BlockList TakePairs(BlockList left) {
    BlockList plan;
    for (bool found = true; found;) {
        const std::vector<TilePlace> places = BlockUtil::PlacesOf(left);
        std::map<int, Ref<BaseBlock>> waiting;
        found = false;
        for (Ref<BaseBlock> tile : left) {
            if (std::ranges::find_first_of(tile->posData.presets, left) != tile->posData.presets.end()) continue;
            if (IsMode(TilePlayMode::kMahjong) && IsHemmedIn(tile->posData, places)) continue;
            auto [first, isFirst] = waiting.try_emplace(tile->cardData.showCard, tile);
            if (isFirst) continue;
            for (const Ref<BaseBlock>& taken : {first->second, tile}) {
                plan.push_back(taken);
                std::erase(left, taken);
            }
            found = true;
            break;
        }
    }
    return plan;
}

/// The longest of many tries. A deal that cannot be cleared is played until it is stuck.
BlockList PlanPairs(const UITileGame& page) {
    BlockList order = page.blocks;
    tilegen::Random random("pairs", 0);
    BlockList best;
    for (int attempt = 0; attempt < kPairAttempts && best.size() < order.size(); ++attempt) {
        random.Shuffle(order);
        // A flip tile that is up already has to be part of the first pair.
        Ref<BaseBlock> up = IsMode(TilePlayMode::kFlip) ? page.rule->selectedBlock : nullptr;
        if (up) {
            std::ranges::stable_sort(order, std::greater(), [&](const Ref<BaseBlock>& tile) {
                return std::pair(tile == up, tile->cardData.showCard == up->cardData.showCard);
            });
        }
        if (BlockList plan = TakePairs(order); plan.size() > best.size()) best = std::move(plan);
    }
    return best;
}

// ---- Tapping

/// Where a tap would land on the tile: its middle, or else a corner that shows.
std::optional<Vec2> ReachablePixel(const BaseBlock& tile) {
    const HitMap hits;
    for (Vec2 part : {Vec2{0.5, 0.5}, Vec2{0.2, 0.2}, Vec2{0.8, 0.2}, Vec2{0.2, 0.8}, Vec2{0.8, 0.8}}) {
        Vec2 pixel = PixelOf(tile.Object().WorldRect().At(part));
        if (hits.PressTargetAt(ScreenPointOf(pixel)) == Ref(tile.Object())) return pixel;
    }
    return std::nullopt;
}

void WaitFor(const std::function<bool()>& isSo) {
    for (int frame = 0; !isSo(); ++frame) {
        if (frame == kPatienceFrames) throw std::runtime_error("a tile cannot be reached");
        RunFrames(1);
    }
}

/// Takes its handle by value: the frames it runs may free the list or the rule that the caller's handle lives in.
void TapTile(Ref<BaseBlock> tile) {
    std::optional<Vec2> pixel;
    WaitFor([&] {
        if (!tile) return true;
        Vec2 before = tile->Object().WorldPosition();
        RunFrames(1);
        bool atRest = tile && tile->Object().WorldPosition() == before;
        return atRest && tile->IsActive() && !tile->iconIsShow && (pixel = ReachablePixel(*tile));
    });
    if (pixel) Tap(*pixel);
}

bool SolveTiles() {
    Ref<UITileGame> page = PlayPage();
    if (!page) return false;
    WaitFor([] { return !InputLockManager::Instance().IsLocked(); });
    if (!page || PageManager::Instance().ActivePageCount() > 1) throw std::runtime_error("the level is not in reach");

    if (IsMode(TilePlayMode::kNormal)) {
        for (const Ref<BaseBlock>& tile : PlanTriples(*page)) TapTile(tile);
        return true;
    }
    if (IsMode(TilePlayMode::kMahjong) && page->rule->selectedBlock) TapTile(page->rule->selectedBlock);
    // A flip board that is stuck frees its covered tiles, which gives more to plan.
    // Any tap may end the level and take the page with it.
    auto planOnPage = [&page] { return page ? PlanPairs(*page) : BlockList{}; };
    for (BlockList plan = planOnPage(); !plan.empty(); plan = planOnPage()) {
        for (const Ref<BaseBlock>& tile : plan) {
            if (!page || tile != page->rule->selectedBlock) TapTile(tile);
        }
        if (page && !page->blocks.empty()) RunSeconds(1);
    }
    return true;
}

const StatePart tiles("tiles", &Tiles);
const Solver solver(&SolveTiles);

}  // namespace
}  // namespace pemmle::Drive

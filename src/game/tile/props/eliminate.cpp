/*
 * Removes a set of matching tiles with the magnet prop. DoAction finds partners for the tapped
 * tile, spends the prop, takes the set out of the level's lists, closes the gaps, saves, and
 * stores a win if there is one, all before anything moves on the screen. PullTogether is the show
 * that follows: it gathers the tiles, destroys them and then checks for the end of the level. A
 * change to the level's state therefore belongs in DoAction, ahead of the save.
 */
#include "game/tile/props/eliminate.h"

#include "engine/core/random.h"
#include "framework/commands/command_channel.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_create.h"
#include "game/tile/board/block_util.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/tile/props/withdraw.h"
#include "game/tile/rules/tile_game_majiang_rule.h"

namespace pemmle {
namespace {

constexpr float kLiftScale = 1.1f;
constexpr float kLiftTime = 0.2f;
constexpr float kPullTime = 0.2f;
/// From the tap until the set disappears.
constexpr float kActionTime = 0.65f;
constexpr float kGap = 5;
/// Kept free between a gathered set and the screen's edge.
constexpr float kEdgeMargin = 24;

/// The highest row first.
std::vector<BlockList> RowsOf(const RecallArea& area) {
    // The area needs at least one stack, even an empty one, because max has no answer for an empty
    // range. Stacks of 3 and 1 tiles give three rows: one tile, one tile, and two in the lowest.
    std::vector<BlockList> rows(std::ranges::max(area, {}, &BlockList::size).size());
    for (const BlockList& stack : area) {
        for (std::size_t row = 0; row < stack.size(); ++row) rows[rows.size() - 1 - row].push_back(stack[row]);
    }
    return rows;
}

}  // namespace

Vec2 GatheringPlace(Vec2 chosen, Vec2 tileSize, float step, std::size_t partners, const Rect& screen) {
    const Vec2 half = tileSize / 2;
    // The first partner goes to the left and the second to the right, so a pair needs room on the
    // left only.
    const float left = partners >= 1 ? step : 0;
    const float right = partners >= 2 ? step : 0;
    auto keepWithin = [](float value, float low, float high) {
        // When the set is wider than the screen the limits cross, which std::clamp does not allow,
        // so the middle is taken.
        return low > high ? (low + high) / 2 : std::clamp(value, low, high);
    };
    // On a screen from 0 to 600, with tiles 100 wide, a step of 110 and two partners, x is kept
    // between 160 and 440. A tile tapped at 580 moves to 440, and its right partner at 550 ends
    // exactly at the edge.
    return {keepWithin(chosen.x, screen.min.x + half.x + left, screen.max.x - half.x - right),
            keepWithin(chosen.y, screen.min.y + half.y, screen.max.y - half.y)};
}

void Eliminate::DoAction(BaseBlock& block, int propID) {
    uiTileGame.rule->ClearSelection();
    uiTileGame.propRoot->SetProp3UseState(false);

    const bool isTriple = TileGameManager::Instance().PlayMode() == TilePlayMode::kNormal;
    // The tapped tile is one of the set, so the normal mode looks for one less than
    // eliminateCount. The other modes play in pairs.
    const std::size_t partners = isTriple ? UITileGame::eliminateCount - 1 : 1;
    BlockList set = GetUseProp3TargetBlock(block, partners);
    if (set.size() < partners) {
        Log::Info("未找到结果");
        // Nothing has been spent or removed yet, so the tile just takes taps again.
        return block.SetImgRaycastTarget(true);
    }
    // The tapped tile has to come first: PullTogether gathers the others around set.front().
    set.insert(set.begin(), block);

    TilePropManager::Instance().SpendOne(propID);
    PlaySFX("Tile_Prop_magnet.ogg");
    // The level changes at once, so that whatever is tapped or saved during the show finds it whole.
    for (const Ref<BaseBlock>& tile : set) TakeOutOfPlay(*tile);
    CloseGaps();
    // Saved after the gaps have closed, so the archive gets the layout without the set.
    uiTileGame.SaveArchive();
    StoreWinIfDecided();
    uiTileGame.StartRoutine(PullTogether(set));
}

BlockList Eliminate::GetUseProp3TargetBlock(const BaseBlock& block, std::size_t count) const {
    BlockList found;
    auto takeFrom = [&](BlockList tiles) {
        std::erase_if(tiles, [&](const Ref<BaseBlock>& tile) {
            return tile.Get() == &block || tile->cardData.card != block.cardData.card;
        });
        Random::Shuffle(tiles);
        // No call adds more than is still wanted, so the subtraction cannot wrap below zero. Once
        // the set is full, later calls add nothing.
        tiles.resize(std::min(tiles.size(), count - found.size()));
        found.insert(found.end(), tiles.begin(), tiles.end());
    };
    // The order of the sources is the priority, and chance decides only within one floor or row.
    // If two are wanted and the select area holds one, the other comes from the first floor that
    // has a match.
    takeFrom(uiTileGame.displaySelectBlocks);
    for (const auto& [floor, tiles] : BlockUtil::GetFloorToBlocks(uiTileGame.blocks)) takeFrom(tiles);
    for (const BlockList& row : RowsOf(uiTileGame.useProp1Blocks)) takeFrom(row);
    return found;
}

void Eliminate::TakeOutOfPlay(BaseBlock& block) {
    block.LeaveBoard();
    // A tile may be missing from some of these lists, and erasing it there does nothing.
    std::erase(uiTileGame.displaySelectBlocks, Ref(block));
    std::erase(uiTileGame.animationBlocks, Ref(block));
    for (BlockList& stack : uiTileGame.useProp1Blocks) std::erase(stack, Ref(block));

    block.FinishMoving();
    block.selected = true;
    block.SetImgRaycastTarget(false);
    block.ShowProp3Effect();
    // It stays where it is on the screen while its parent changes. With one parent for the whole
    // set, their local positions can be compared.
    block.Object().SetParent(uiTileGame.propRoot->go_useMagnetPropRoot, Keep::World);
}

void Eliminate::CloseGaps() {
    uiTileGame.createBlock->RestorePropAfterCreate();
    if (TileGameMajiangRule* mahjong = uiTileGame.RuleAs<TileGameMajiangRule>()) mahjong->SortBlock();
    uiTileGame.propRoot->withdraw->Restack();
    uiTileGame.RefreshBlocksPosToSelectArea();
    uiTileGame.RefreshBlocksPosInSelectArea();
}

// The set is taken by value because DoAction returns while this routine is still waiting.
Routine Eliminate::PullTogether(BlockList set) {
    isMagnetEliminating = true;
    // A level data test skips the show and its wait, and goes straight to the removal.
    if (!TileGameManager::levelDataTest) {
        const SceneObject& chosen = set.front()->Object();
        const float scale = chosen.Scale().x * kLiftScale;
        const Vec2 step{BaseBlock::blockSize.x * scale + kGap, 0};
        // A tile at the edge of the board makes room for its partners rather than push them off the screen.
        Rect screen = chosen.Parent()->LocalToWorld().Inverse().Bounds(uiTileGame.Object().WorldRect());
        // The rectangle is already in the coordinates of the tiles' parent, the same ones that
        // LocalPosition and MoveLocal use.
        screen = {screen.min + Vec2{kEdgeMargin, kEdgeMargin}, screen.max - Vec2{kEdgeMargin, kEdgeMargin}};
        const Vec2 middle =
            GatheringPlace(chosen.LocalPosition(), BaseBlock::blockSize * scale, step.x, set.size() - 1, screen);
        for (const Ref<BaseBlock>& tile : set) Tween::Scale(tile, scale, kLiftTime);
        if (middle != chosen.LocalPosition()) Tween::MoveLocal(set.front(), middle, kPullTime).Delay(kLiftTime);
        for (std::size_t i = 1; i < set.size(); ++i) {
            // The sides have to match GatheringPlace, which keeps room on the left for the first
            // partner.
            Tween::MoveLocal(set[i], middle + (i == 1 ? -step : step), kPullTime).Delay(kLiftTime);
        }
        // The lift and the pull take 0.4 seconds together, so the set stands gathered for another
        // 0.25 before it goes.
        co_await Seconds(kActionTime);
    }
    isMagnetEliminating = false;

    for (const Ref<BaseBlock>& tile : set) {
        uiTileGame.CreateEliminateEffect(tile->Object().WorldPosition());
        tile->Destroy(false);
    }
    CheckEnd();
}

/// A pairs board opens afresh each time, so a set that ends the level wins it in the frame of the tap. The normal rule
/// keeps its board, and notices that it is empty by itself.
void Eliminate::StoreWinIfDecided() {
    if (TileGameMajiangRule* mahjong = uiTileGame.RuleAs<TileGameMajiangRule>()) {
        mahjong->StoreWinIfDecided();
    } else if (uiTileGame.blocks.empty() && TileGameManager::Instance().PlayMode() != TilePlayMode::kNormal) {
        uiTileGame.StoreWin();
    }
}

/// The normal rule notices an empty board by itself.
void Eliminate::CheckEnd() {
    // Follows the same branches as StoreWinIfDecided, but after the show, when the tiles are gone.
    if (TileGameMajiangRule* mahjong = uiTileGame.RuleAs<TileGameMajiangRule>()) {
        mahjong->CheckEnd();
    } else if (uiTileGame.blocks.empty() && TileGameManager::Instance().PlayMode() != TilePlayMode::kNormal) {
        uiTileGame.LevelSuccess();
    }
}

}  // namespace pemmle

/*
 * Lets the player pick two tiles of equal face that are not hemmed in and claps them together off
 * the board. BlockTap takes the pair at once, and the Clap routine animates and clears it, counted
 * in pairsInTheAir meanwhile. When no pair is left in flight, CheckEnd decides between going on,
 * winning, losing and letting AutoFinish clear the rest. CheckCanFinish is the test behind both
 * ends of a level: dealing repeats until it holds or the limit is reached, and play goes on while
 * it holds.
 */
#include "game/tile/rules/tile_game_majiang_rule.h"

#include <set>

#include "data/config/config_data.h"
#include "engine/core/deferred.h"
#include "framework/commands/command_channel.h"
#include "framework/events/event_key.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_create.h"
#include "game/tile/board/block_util.h"
#include "game/tile/board/cover.h"
#include "game/tile/board/move_root.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/pages/ui_tile_game_guide.h"
#include "game/tile/props/majiang_props.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/rules/rule_guides.h"
#include "ui/dialogs/input_lock_manager.h"

namespace pemmle {
namespace {

// Bounds the search for a playable deal, which might otherwise not end.
constexpr int kMostDeals = 20;
/// A board that is stuck with no more tiles than this counts as won.
constexpr int kAutoFinishTiles = 6;
constexpr float kAutoFinishStep = 0.5f;

constexpr Vec2 kShake{15, 0};
constexpr float kShakeTime = 0.5f;

// A pair pauses, swings apart and claps together. Distances are world units.
constexpr float kClapPause = 0.15f;
constexpr float kSwingTime = 0.35f;
constexpr float kClapTime = 0.2f;
constexpr float kSwingDistance = 0.7f;
constexpr float kClapDistance = 0.35f;

/// The tiles of the first board that its guide has the player tap, by index.
constexpr std::array kGuideTiles{0, 1, 10, 11, 5, 4};

/// -1 when `tile` claps from the left and 1 when from the right. Of two in a column, the upper takes the left.
float ClapSide(Vec2 tile, Vec2 partner) {
    // Tiles at x 3 and 3.004 count as one column and are told apart by height, so a tiny offset
    // does not decide the sides.
    constexpr float kSameColumn = 0.01f;
    bool isLeft = std::abs(tile.x - partner.x) < kSameColumn ? tile.y > partner.y : tile.x < partner.x;
    return isLeft ? -1 : 1;
}

}  // namespace

TileGameMajiangRule::TileGameMajiangRule(UITileGame& page) : TileGameRuleBase(page) {
    page.moveRoot->trans_selected->SetActive(false);
    page.propRoot->ShowMajiangProp();
    OfferDebugAction({this, &TileGameMajiangRule::Replay});
}

// ---- The board

void TileGameMajiangRule::OnBeginOpen(bool isBack) {
    PledgeHeart();
    if (isBack) return;
    TileGameArchive::SetClickNum(0);
    uiTileGame.ClearArchive();
}

// New and resumed levels take the same path, since a board that already offers a pair is not dealt
// again.
void TileGameMajiangRule::Init(bool /*isNewLevel*/) {
    ReDealUntilPlayable(kMostDeals);
    AfterRestore();
    TryShowGuide();
}

// The selection and the hint belong to the old faces, so both go before the deal. That deal is the
// first of the twenty allowed, which is why one fewer is passed on.
void TileGameMajiangRule::Replay() {
    ClearSelection();
    EventDispatcher::TriggerEvent(EventKey::E_HideMajiangEdgeEffect);
    uiTileGame.createBlock->ReDealCard(uiTileGame.blocks);
    ReDealUntilPlayable(kMostDeals - 1);
}

void TileGameMajiangRule::ReDealUntilPlayable(int dealsLeft) {
    while (dealsLeft-- > 0 && !CheckCanFinish()) uiTileGame.createBlock->ReDealCard(uiTileGame.blocks);
}

void TileGameMajiangRule::AfterRestore() {
    for (const Ref<BaseBlock>& block : uiTileGame.blocks) block->SetBG2();
    SortBlock();
}

void TileGameMajiangRule::SortBlock() {
    // Sorts a copy, so the board's own list keeps its order.
    BlockList order = uiTileGame.blocks;
    std::ranges::sort(order, {}, [](const Ref<BaseBlock>& block) {
        GridPoint point = TileGameUtils::IdToTable2(block->posData.posId);
        // Tiles sent to the front later are drawn over earlier ones. A higher floor therefore
        // comes last; within a floor a smaller x goes first, and within a column a larger y.
        return std::tuple(block->posData.floor, point.x, -point.y);
    });
    for (const Ref<BaseBlock>& block : order) block->Object().MoveToFront();
}

bool TileGameMajiangRule::CheckCanSelect(const BaseBlock& block, const BlockList& blocks) {
    return !IsHemmedIn(block.posData, BlockUtil::PlacesOf(blocks));
}

// Looks for one pair that can be picked now, not for a way through the whole board. A face is
// entered only when its tile is active and has a free side, so a blocked tile cannot pass for half
// of a pair. An empty board gives false, which is why CheckEnd tests for that separately.
bool TileGameMajiangRule::CheckCanFinish() const {
    std::set<int> pickableFaces;
    return std::ranges::any_of(uiTileGame.blocks, [&](const Ref<BaseBlock>& block) {
        return block->IsActive() && CheckCanSelect(*block, uiTileGame.blocks) &&
               !pickableFaces.insert(block->cardData.showCard).second;
    });
}

// ---- Playing

void TileGameMajiangRule::BlockTap(BaseBlock& block) {
    block.SetImgRaycastTarget(true);
    if (uiTileGame.failed) return;
    PlaySFX("Tile_Brick_Click.mp3");
    // Stands before the click count and the test for a free side, so the magnet also takes tiles
    // that could not be picked by hand.
    if (uiTileGame.propRoot->isUsingMagnetProp) {
        HideHintOf(block);
        return uiTileGame.propRoot->UseMajiangMagnet(block);
    }

    TileGameArchive::AddClickNum();
    if (!CheckCanSelect(block, uiTileGame.blocks)) return Shake(block);
    if (selectedBlock == Ref(block)) return ClearSelection();

    block.Highlight(true);
    if (selectedBlock && selectedBlock->cardData.showCard == block.cardData.showCard) {
        HideHintOf(block);
        uiTileGame.StartRoutine(Clap(TakePair(block)));
    } else {
        // Goes before the assignment, as it would otherwise drop the tile that has just been
        // picked.
        ClearSelection();
        selectedBlock = block;
    }
}

void TileGameMajiangRule::Shake(BaseBlock& block) {
    // Input stays off for the length of the shake, so quick taps do not stack a second punch on a
    // tile that is already displaced.
    block.SetImgRaycastTarget(false);
    Tween::PunchPosition(block, kShake, kShakeTime).OnComplete({&block, [&block] { block.SetImgRaycastTarget(true); }});
}

void TileGameMajiangRule::HideHintOf(const BaseBlock& block) {
    if (block.cardData.showCard == uiTileGame.propRoot->majiangHint->lastColorIndex) {
        EventDispatcher::TriggerEvent(EventKey::E_HideMajiangEdgeEffect);
    }
}

Routine TileGameMajiangRule::Clap(BlockList pair) {
    for (std::size_t i = 0; i < pair.size(); ++i) {
        Vec2 from = pair[i]->Object().WorldPosition();
        // Works for a list of exactly two, where 1 - i is the other tile.
        Vec2 partner = pair[1 - i]->Object().WorldPosition();
        Vec2 middle = (from + partner) / 2;
        // For tiles at x 2 and 6 the middle is 4. The left one swings out to 1.3 and claps at
        // 3.65, the right one swings to 6.7 and claps at 4.35.
        float side = ClapSide(from, partner);
        pair[i]->LeaveBoard();
        pair[i]->selected = true;
        pair[i]->Object().MoveToFront();
        Sequence(this)
            .Interval(kClapPause)
            .Append(
                Tween::Move(pair[i], Vec2(from.x + side * kSwingDistance, middle.y), kSwingTime).Ease(Ease::OutCubic))
            .Append(
                Tween::Move(pair[i], Vec2(middle.x + side * kClapDistance, middle.y), kClapTime).Ease(Ease::InCubic));
    }

    ++pairsInTheAir;
    // The sum, 0.7 seconds, is the length of the sequence above, so a step added there has to be
    // added here too.
    co_await Seconds(kClapPause + kSwingTime + kClapTime);
    // Lowered before CheckEnd, which returns while any pair is in the air and would otherwise be
    // held up by this one.
    --pairsInTheAir;

    PlaySFX("Tile_Brick_eliminate.ogg");
    for (const Ref<BaseBlock>& block : pair) ClearBlock(*block);
    uiTileGame.SaveArchive();
    CheckEnd();
}

// ---- Ending

void TileGameMajiangRule::CheckEnd() {
    // With several pairs in flight, the last to land makes the decision. The flag keeps a board
    // that is already clearing itself from being judged again.
    if (IsMove() || autoFinish || CheckCanFinish()) return;
    if (uiTileGame.blocks.empty()) {
        uiTileGame.LevelSuccess();
    } else if (std::ssize(uiTileGame.blocks) > kAutoFinishTiles) {
        // A stuck board of seven tiles is lost, and one of six clears itself.
        uiTileGame.LevelFailed();
    } else {
        uiTileGame.StartRoutine(AutoFinish());
    }
}

Routine TileGameMajiangRule::AutoFinish() {
    autoFinish = true;
    ClearSelection();
    {
        InputLock lock;
        while (!uiTileGame.blocks.empty()) {
            // The loop ends only because clearing a tile takes it out of the list. Six tiles take
            // three seconds.
            ClearBlock(*uiTileGame.blocks.front());
            co_await Seconds(kAutoFinishStep);
        }
    }
    uiTileGame.LevelSuccess();
}

Routine TileGameMajiangRule::LevelSuccess() {
    const Deferred::Owed owed("WinAfterTheLastPair");
    DropHeartPledge();
    std::vector<PropLocalData> rewards = GetLevelReward();
    SettleLevel(rewards);
    // The list may be moved away here because SettleLevel has already used it.
    co_await FinishLevel(std::move(rewards));
}

// ---- Guides

void TileGameMajiangRule::TryShowGuide() {
    TileGameManager& manager = TileGameManager::Instance();
    if (IsFirstLevel() && manager.CanGuideMajiangRules()) {
        manager.CanGuideMajiangRules.Set(false);
        BlockList tiles;
        // Looping over the indices rather than the blocks puts the tiles in the order of the
        // guide's messages, one for each of the six. An index without a tile adds nothing.
        for (int index : kGuideTiles) {
            std::ranges::copy_if(uiTileGame.blocks, std::back_inserter(tiles),
                                 [index](const Ref<BaseBlock>& block) { return block->posData.index == index; });
        }
        Ref<UITileGameGuide> guide = RuleGuides::MakeRulesGuide(uiTileGame, "UITileGameGuideMajiangRules.prefab", tiles,
                                                                {95071, 95054, 95077, 95077, 95078, 95078}, 95079);
        if (guide) guide->StartGuide();
    } else if (!IsFirstLevel() && manager.CanGuideMajiangProps()) {
        manager.CanGuideMajiangProps.Set(false);
        PropRoot& props = *uiTileGame.propRoot;
        RuleGuides::ShowPropsGuide(uiTileGame,
                                   {{ConfigData::TILE_RESTORE_ID, props.restoreBtn, 95073},
                                    {ConfigData::TILE_MAGNETNEW_ID, props.majiangMagnetBtn, 95074},
                                    {ConfigData::TILE_HINTNEW_ID, props.majiangHintBtn, 95075}},
                                   RuleGuides::Framing::OpeningAndClosingWords);
    }
}

}  // namespace pemmle

/*
 * Assembles guides out of steps: circles around a tile or button, and full-screen texts. A rule
 * finds example tiles first and passes them to MakeRulesGuide, which leaves the start to its
 * caller. ShowPropsGuide instead grants the props, refreshes their buttons and starts its guide
 * itself.
 */
#include "game/tile/rules/rule_guides.h"

#include "data/text/language_manager.h"
#include "engine/core/deferred.h"
#include "engine/widgets/button.h"
#include "framework/logging/logger_helper.h"
#include "game/tile/board/base_block.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/pages/ui_tile_game_guide.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/props/tile_prop_manager.h"

namespace pemmle::RuleGuides {
namespace {

constexpr float kHoleSize = 200;
// Granted per lesson, so a prop listed in two lessons would be given twice, 4 in all.
constexpr int kPropsGiven = 2;
constexpr int kPropsOpeningText = 95032;
constexpr int kPropsClosingText = 95036;

}  // namespace

BlockList FindExampleTiles(const BlockList& blocks, int count) {
    BlockList found;
    for (const Ref<BaseBlock>& block : blocks) {
        // Inactive tiles are passed over, and once the count is reached the rest of the list is
        // skipped.
        if (std::ssize(found) == count || !block->IsActive()) continue;
        // The first active tile sets the face. With active faces 3, 5, 3, 3 and a count of 3, the
        // tiles at 0, 2 and 3 are found.
        if (found.empty() || block->cardData.showCard == found.front()->cardData.showCard) found.push_back(block);
    }
    for (const Ref<BaseBlock>& block : found) {
        const Vec2 position = block->Object().LocalPosition();
        LoggerHelper::Log("============ guide block position:({}, {})", position.x, position.y);
    }
    return found;
}

Ref<UITileGameGuide> MakeRulesGuide(UITileGame& page, std::string_view layout, const BlockList& tiles,
                                    const std::vector<int>& texts, int summary) {
    // FindExampleTiles may return fewer tiles than asked for, and then there is no guide at all
    // rather than a shortened one. Callers have to check for null before starting it.
    if (tiles.size() != texts.size()) return nullptr;
    UITileGameGuide& guide = UITileGameGuide::Create(layout, page.Object());
    for (std::size_t step = 0; step < tiles.size(); ++step) {
        BaseBlock& tile = *tiles[step];
        // The step's action is the tile's own OnTap, so a guided tap plays the tile as a usual one
        // does. Steps follow the order of the tiles, each with the text of the same index.
        guide.AddCircleGuideStep(LocalLanguage::Item(texts[step]), tile.Object(), kHoleSize, {&tile, &BaseBlock::OnTap},
                                 /*isNeedBackgroundAction=*/false, /*isNeedAnimation=*/true);
    }
    guide.AddFullScreenGuideStep(LocalLanguage::Item(summary));
    return guide;
}

/// A guide to the props starts by itself as its level opens, and that is the act that hands them out, in the frame of
/// the mark that it was shown: a close before it brings both back.
void ShowPropsGuide(UITileGame& page, const std::vector<PropLesson>& lessons, Framing framing, Action<> done) {
    // Lives until the function returns, so the gifts and the start of the guide fall within the
    // same act.
    const Deferred::Act act("PropsGuideGift");
    UITileGameGuide& guide = UITileGameGuide::Create("UITileGameGuideProps.prefab", page.Object());
    if (framing != Framing::None) guide.AddFullScreenGuideStep(LocalLanguage::Item(kPropsOpeningText));
    for (const PropLesson& lesson : lessons) {
        TilePropManager::Instance().AddProp(lesson.propId, kPropsGiven);
        // The action is empty here: the step points at the button and brings no handler of its
        // own.
        guide.AddCircleGuideStep(LocalLanguage::Item(lesson.text), lesson.button->Object(), kHoleSize, {},
                                 /*isNeedBackgroundAction=*/true, /*isNeedAnimation=*/true);
    }
    if (framing != Framing::None) guide.AddFullScreenGuideStep(LocalLanguage::Item(kPropsClosingText));
    // Called after the loop, so that the buttons are refreshed with all the gifts already in
    // stock.
    page.propRoot->RefreshPropBtn();
    // Starts only once every step is added. The callback is moved, so done must not be used after
    // this.
    guide.StartGuide(std::move(done));
}

}  // namespace pemmle::RuleGuides

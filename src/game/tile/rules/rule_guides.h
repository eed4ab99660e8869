// The building blocks of the rules' first-time guides. Texts are ids of the tile language sheet.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "game/tile/board/pos_data.h"

namespace pemmle {

class Button;
class UITileGame;
class UITileGameGuide;

namespace RuleGuides {

/// `count` free tiles with the face of the first free tile; fewer when the board does not have so many.
BlockList FindExampleTiles(const BlockList& blocks, int count);

/// A guide, not yet started, that has the player tap each tile in turn and then sums up. Empty unless there is a tile
/// for each text.
Ref<UITileGameGuide> MakeRulesGuide(UITileGame& page, std::string_view layout, const BlockList& tiles,
                                    const std::vector<int>& texts, int summary);

struct PropLesson {
    int propId = 0;
    Ref<Button> button;
    int text = 0;
};

enum class Framing { None, OpeningAndClosingWords };

/// Gives two of each prop, and points at their buttons in turn.
void ShowPropsGuide(UITileGame& page, const std::vector<PropLesson>& lessons, Framing framing, Action<> done = {});

}  // namespace RuleGuides
}  // namespace pemmle

// The board builder: turns a board file, or the save, into tiles on the play page, and keeps a record of each.
#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "game/tile/board/board_fit.h"
#include "game/tile/board/pos_data.h"

namespace pemmle {

class SceneObject;
class UITileGame;
struct DataAsset;

class BlockCreate {
public:
    BlockCreate(UITileGame& page, Asset<DataAsset> levelData, int iconNumber);

    /// Reads the tiles, from the save unless `isNewLevel`, and fits the board to the screen. A mahjong board keeps its
    /// faces when it comes back from the history or `isSpecial`.
    void Init(bool isNewLevel, bool isBack = false, bool isSpecial = false);
    /// Makes the tiles that `Init` read.
    void DoAction(bool needDropAnimation);

    /// Makes the tile of a record and sets its `block`, unless its place is taken. The caller keeps the record.
    void AddBlock(CreateData& record);
    /// These two make a tile that is in no list yet.
    BaseBlock& AddBlockToProp1Area(const CreateData& record);
    BaseBlock& AddBlockToSelectArea(const CreateData& record);

    Ref<BaseBlock> GetBlock(TilePlace place) const;
    /// Null for a tile that is not on the board. Good until the list of records changes.
    CreateData* GetCreateDataWithBlock(const BaseBlock& block);
    void RemoveItemFromCreateBlocksSort(const BaseBlock& block);
    /// `block` now lies at `spot`, in place of the tile that did.
    void ResetCreateBlocksSortItemData(const BoardSpot& spot, BaseBlock& block);

    /// Rebuilds the cover relation of these tiles.
    static void SortBlocks(const BlockList& blocks);
    /// Puts the records and the tiles in draw order.
    void BlockSortOrder();
    /// Both of these, for the whole board.
    void RestorePropAfterCreate();
    void ReDealCard(const BlockList& blocks);

    void SaveBlockDataArchive() const;

    float BlockScaleInBoard() const { return fit.scale; }
    /// Where a tile at that spot stands under the board's root.
    Vec2 PositionOf(const BoardSpot& spot) const;

    /// A record for each tile on the board, the bottom one first.
    std::vector<CreateData> createBlocksSort;
    /// Every place of the board, taken or not.
    std::vector<BoardSpot> recordAllBlocksPosAndFloor;

private:
    void ReadNewBoard();
    void ReadSavedBoard();
    BoardRoom Room() const;
    BaseBlock& MakeBlock(const CreateData& record, Ref<SceneObject> parent);
    void DropIn();
    void TurnFacesDown();

    UITileGame& uiTileGame;
    Asset<DataAsset> levelData;
    int iconNumber;
    int playMode = 0;
    bool keepsFaces = false;
    BoardFit fit;
};

}  // namespace pemmle

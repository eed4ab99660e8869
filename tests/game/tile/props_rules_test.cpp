// What the pair rules decide, on small fixtures.
#include <gmock/gmock.h>

#include "game/tile/board/base_block.h"
#include "game/tile/rules/tile_game_rule_base.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TilePairs : public EngineTest {
protected:
    static Ref<BaseBlock> Tile() { return SceneObject::Create("Tile").Add<NormalBlock>(); }

    static CreateData Record(const Ref<BaseBlock>& tile, int card, int shown) {
        CreateData record = CreateData::OfFace(card);
        record.showCard = shown;
        record.block = tile;
        return record;
    }
};

TEST_F(TilePairs, ARemovedPairIsRememberedWholeOrNotAtAll) {
    const Ref<BaseBlock> tapped = Tile(), selected = Tile(), loose = Tile();
    const std::vector<CreateData> board{Record(selected, 4, 4), Record(tapped, 4, 9)};

    const std::vector<CreateData> pair = TileGameRuleBase::RecordsOfPair(board, {tapped, selected});
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0].block, tapped);
    EXPECT_EQ(pair[1].block, selected);
    EXPECT_THAT((std::vector{pair[0].showCard, pair[1].showCard}), ElementsAre(4, 4)) << "shown as dealt";

    EXPECT_THAT(TileGameRuleBase::RecordsOfPair(board, {loose, selected}), IsEmpty())
        << "a tile without a record, and so half a pair to put back";
    EXPECT_THAT(TileGameRuleBase::RecordsOfPair(board, {tapped, nullptr}), IsEmpty());
}

}  // namespace
}  // namespace pemmle

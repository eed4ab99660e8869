// What the props, the pair rules and the guides decide, on small fixtures.
#include <gmock/gmock.h>

#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "game/tile/board/base_block.h"
#include "game/tile/flow/tile_game_guide_step_data.h"
#include "game/tile/props/eliminate.h"
#include "game/tile/rules/tile_game_rule_base.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TileMagnet, GathersASetWhereItStaysOnTheScreen) {
    const Rect screen{{-500, -900}, {500, 900}};
    const Vec2 tile{100, 110};
    // The distance between the centres of neighbouring tiles. With a partner on each side the set
    // reaches 105 + 50 = 155 from its middle, so on this screen its centre must stay within 500 -
    // 155 = 345 of the middle. Upwards the limit is 900 - 55 = 845.
    constexpr float kStep = 105;
    struct Case {
        Vec2 chosen;
        std::size_t partners;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0, 0}, 2, {0, 0}},            // room on both sides: it stays
        {{420, 100}, 2, {345, 100}},    // at the right edge, the right partner would be cut off
        {{-430, -50}, 2, {-345, -50}},  // and at the left
        {{420, 100}, 1, {420, 100}},    // a pair gathers to the left only
        {{-430, 0}, 1, {-345, 0}},     {{0, 880}, 2, {0, 845}},  // a tile at the top comes down into sight
    };
    for (const Case& each : cases) {
        EXPECT_EQ(GatheringPlace(each.chosen, tile, kStep, each.partners, screen), each.expected)
            << each.chosen.x << "," << each.chosen.y << " with " << each.partners;
    }
    // The set is 310 wide and the screen 200, so no place satisfies both edges, and clamping to
    // one of them would favour a side.
    EXPECT_EQ(GatheringPlace({400, 0}, tile, kStep, 2, {{-100, -100}, {100, 100}}), Vec2(0, 0))
        << "a screen too narrow for the set centres it";
}

class TilePairs : public EngineTest {
protected:
    static Ref<BaseBlock> Tile() { return SceneObject::Create("Tile").Add<NormalBlock>(); }

    // Ties a tile to its record. The face dealt and the face shown are set apart, so a test can
    // tell which of them is restored.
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

    // The pair comes back in the order in which the tiles are passed, not in that of the board,
    // where the selected tile stands first.
    const std::vector<CreateData> pair = TileGameRuleBase::RecordsOfPair(board, {tapped, selected});
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0].block, tapped);
    EXPECT_EQ(pair[1].block, selected);
    // The tapped tile was showing 9 over its dealt 4; its record returns with 4.
    EXPECT_THAT((std::vector{pair[0].showCard, pair[1].showCard}), ElementsAre(4, 4)) << "shown as dealt";

    // One missing record empties the whole result, although the other tile has one. A missing
    // tile, as in the next check, does the same.
    EXPECT_THAT(TileGameRuleBase::RecordsOfPair(board, {loose, selected}), IsEmpty())
        << "a tile without a record, and so half a pair to put back";
    EXPECT_THAT(TileGameRuleBase::RecordsOfPair(board, {tapped, nullptr}), IsEmpty());
}

using TileGuideSteps = TilePairs;

TEST_F(TileGuideSteps, AHoleTakesTheShapeOfTheImageThatItPointsAt) {
    SceneObject& spot = SceneObject::Create("Spot");
    spot.SetSize({380, 240});
    spot.Add<Image>().sprite = Assets::Load<Sprite>("guide_spot_gift");
    SceneObject& plain = SceneObject::Create("Plain");
    plain.SetSize({250, 250});

    const auto shaped = TileGameGuideStepData::OfImage("", spot);
    // The hole takes its outline from the sprite but its size from the object, and it keeps hold
    // of the object itself, not a copy of its position.
    EXPECT_EQ(shaped.MaskShape, spot.Get<Image>()->sprite);
    EXPECT_EQ(shaped.MaskSize, Vec2(380, 240));
    EXPECT_EQ(shaped.MaskPositionTransform.Get(), &spot);

    const auto round = TileGameGuideStepData::OfImage("", plain);
    EXPECT_FALSE(round.MaskShape) << "an object without an image gives the round hole";
    EXPECT_EQ(round.MaskSize, Vec2(250, 250));

    // Here the size is passed in, so the hole is 90 by 60 although the object measures 250 by 250.
    const auto placed = TileGameGuideStepData::AtPosition("", nullptr, plain, {90, 60}, {}, {.isNeedArrow = false});
    EXPECT_FALSE(placed.MaskShape);
    EXPECT_EQ(placed.MaskSize, Vec2(90, 60));
    EXPECT_FALSE(placed.IsNeedArrow);
}

}  // namespace
}  // namespace pemmle

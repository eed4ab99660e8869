// How a found cell's box turns over.
#include "game/word/cell_cube.h"

#include <gtest/gtest.h>

namespace pemmle {
namespace {

constexpr float kSide = 74;

// Boxes stand close together on the board, so at no point of the turn may a face leave its own box's height, and the
// two faces always meet at one edge.
TEST(CellCube, TheFacesShareTheBoxsHeightThroughoutTheTurn) {
    for (int step = 0; step <= 20; ++step) {
        const float turn = static_cast<float>(step) / 20;
        SCOPED_TRACE(turn);
        const CubeFaces faces(turn, kSide);
        EXPECT_NEAR(faces.coming.min.y, -kSide / 2, 1e-3f);
        if (!faces.away.Empty()) {
            EXPECT_NEAR(faces.away.max.y, kSide / 2, 1e-3f);
            EXPECT_NEAR(faces.away.min.y, faces.coming.max.y, 1e-3f);
        }
        EXPECT_LE(faces.coming.Width(), kSide);
        EXPECT_LE(faces.away.Width(), kSide);
    }
}

TEST(CellCube, TheTurnGoesFromTheEmptyFaceToTheNewOne) {
    const CubeFaces start(0, kSide), middle(0.5f, kSide), end(1, kSide);
    EXPECT_TRUE(start.coming.Empty() || start.coming.Height() < 1e-3f);
    EXPECT_NEAR(start.away.Height(), kSide, 1e-3f);
    EXPECT_FLOAT_EQ(start.awayShade, 0);

    EXPECT_NEAR(middle.away.Height(), middle.coming.Height(), 1e-3f);
    EXPECT_GT(middle.awayShade, 0);
    EXPECT_GT(middle.comingShade, 0);

    EXPECT_TRUE(end.away.Empty());
    EXPECT_NEAR(end.coming.Height(), kSide, 1e-3f);
    EXPECT_NEAR(end.coming.Width(), kSide, 1e-3f);
    EXPECT_NEAR(end.comingShade, 0, 1e-6f);
}

}  // namespace
}  // namespace pemmle

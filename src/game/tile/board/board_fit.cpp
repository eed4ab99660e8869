/*
 * Works out the scale and position at which a board fills the room between the top of the screen
 * and the controls. `FitBoard` measures the box around the tile centres, picks the gap above the
 * dark piles, derives the scale and finally the position of the root. `CenterOf` reads the gap and
 * the light tiles' bottom edge from the fit itself, so these must be set before a measurement, and
 * again after the gap changes.
 */
#include "game/tile/board/board_fit.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "game/tile/board/data_asset.h"

namespace pemmle {
namespace {

constexpr float kLeastDarkGap = 100;
/// Each tile of a dark pile lies this much lower than the one under it.
constexpr float kDarkPileStep = 10;
/// The board may reach this far into the room kept below it.
constexpr float kSlackBelow = 10;

struct SpaceWeights {
    float top = 1;
    float middle = 1;
    float bottom = 1;
};

SpaceWeights WeightsOf(const DataAsset& board) {
    // Without percentages each weight is 1. A list of 20, 30, 50 gives 0.2, 0.3 and 0.5;
    // `DataAsset::Parse` makes sure that a list which is not empty has three entries.
    if (board.spacePercent.empty()) return {};
    auto share = [&](int index) { return static_cast<float>(board.spacePercent[index]) / 100; };
    return {share(0), share(1), share(2)};
}

float BottomOfLightTiles(const DataAsset& board, Vec2 tileSize) {
    std::optional<float> lowest;
    for (const DataBlock& block : board.blocks) {
        float edge = IdToPos2(block.Place().posId, tileSize).y - tileSize.y / 2;
        if (block.isLook) lowest = std::min(lowest.value_or(edge), edge);
    }
    // A board with only dark tiles has its piles hang from y = 0.
    return lowest.value_or(0);
}

/// The box around the centres of all tiles, at the fit's scale.
Rect RegionOf(const DataAsset& board, const BoardFit& fit) {
    // Stays empty until the first tile, so that the origin is not drawn into the box. As it
    // surrounds centres, callers add one tile size to get the full extent.
    std::optional<Rect> region;
    for (const DataBlock& block : board.blocks) {
        Vec2 center = fit.CenterOf({block.Place(), 0, block.isLook}) * fit.scale;
        region = region.value_or(Rect{center, center}).Union({center, center});
    }
    return region.value_or(Rect{});
}

/// How far to raise the board so that spare height is shared out by the weights, and missing height evenly.
float LiftOf(const Rect& region, float tileHeight, const BoardRoom& room, SpaceWeights weights) {
    float halfScreen = Screen::kReferenceSize.y / 2;
    // Both values tell how far the board would stick out of its room if its root were in the
    // middle of the screen; negative means spare height.
    float overBottom = tileHeight / 2 - region.min.y - (halfScreen - room.distanceBelow + kSlackBelow);
    float overTop = region.max.y + tileHeight / 2 - (halfScreen - room.distanceAbove);
    float overflow = overBottom + overTop;
    float bothWeights = weights.top + weights.bottom;
    if (overflow > 0) Log::Info("关卡图形调整");
    if (overflow > 0 || bothWeights <= 0) return (overBottom - overTop) / 2;
    // With -100 at the bottom, -300 at the top and weights 0.25 and 0.75, the lift is -400 * 0.25
    // + 300 = 200. That leaves 100 above and 300 below.
    return overflow * weights.top / bothWeights - overTop;
}

}  // namespace

Vec2 IdToPos2(int posId, Vec2 tileSize) {
    GridPoint point = TileGameUtils::IdToTable2(posId);
    // A grid step is half a tile, and the grid point is the tile's lower left corner. Point (0, 0)
    // with tiles of 140 x 148 has its centre at (70, 74).
    return Vec2{point.x + 1, point.y + 1} * tileSize / 2;
}

Vec2 BoardFit::CenterOf(const BoardSpot& spot) const {
    Vec2 position = IdToPos2(spot.posId, tileSize);
    if (!spot.isLook) {
        // A dark tile keeps its x, but its row comes from the floor. With the edge at 0, a gap of
        // 100 and a height of 148, floor 1 is centred at -174 and floor 3 at -194.
        position.y =
            lightCardBottomEdgePos - offsetDarkY - tileSize.y / 2 - kDarkPileStep * static_cast<float>(spot.floor - 1);
    }
    return position;
}

BoardFit FitBoard(const DataAsset& board, const BoardRoom& room) {
    const SpaceWeights weights = WeightsOf(board);
    const Vec2 tile = room.tileSize;
    const float width = Screen::kReferenceSize.x - 2 * room.sideMargin;
    const float height = Screen::kReferenceSize.y - room.distanceBelow - room.distanceAbove;

    BoardFit fit;
    fit.tileSize = tile;
    fit.lightCardBottomEdgePos = BottomOfLightTiles(board, tile);

    Rect region = RegionOf(board, fit);
    fit.offsetDarkY = std::max((height - region.Height() - tile.y) * weights.middle, kLeastDarkGap);
    // The first measurement was made with a gap of 0, so the gap is added by hand before the scale
    // is chosen.
    region.min.y -= fit.offsetDarkY;
    fit.scale = std::min({width / (region.Width() + tile.x), height / (region.Height() + tile.y), room.maxScale});

    if (fit.scale > 1) {
        // `RegionOf` places dark tiles by this gap, so it is cleared to measure the enlarged board
        // without it.
        fit.offsetDarkY = 0;
        float tallness = RegionOf(board, fit).Height();
        float rest = height - tallness + tile.y * fit.scale;
        fit.offsetDarkY =
            rest > 0 ? rest * weights.middle : height / (tallness + tile.y * fit.scale + kLeastDarkGap) * kLeastDarkGap;
    }
    // The region is in scaled units, so any scale other than 1 makes the first measurement stale.
    if (fit.scale != 1) region = RegionOf(board, fit);

    fit.center = region.Center();
    fit.rootPosition = {-fit.center.x, LiftOf(region, tile.y * fit.scale, room, weights)};
    return fit;
}

}  // namespace pemmle

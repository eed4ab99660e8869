/*
 * Turns text pictures into lists of tiles on a half-tile grid, where a tile is two units wide and
 * high. GroundFloor lays out a picture, Stack piles further floors on it through FloorOn, and
 * TrimTo then cuts a finished list down in mirrored pairs. DarkPiles makes separate tiles that
 * TrimTo gives up last.
 */
#include "tilegen/shapes.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace pemmle::tilegen {
namespace {

// Stack needs this bound: with support 2, a three by three ground floor carries four tiles, then a
// plus of five, then four again, without end.
constexpr int kMostFloors = 7;

/// A tile's middle is a unit to the right of its point, and boards are centred on zero.
GridPoint Mirrored(GridPoint point) {
    // A tile at -4 has its middle at -3, so its mirror image has it at 3 and lies at 2. A tile at
    // -1 is its own mirror image.
    return {-point.x - 2, point.y};
}

// Compares points only, not floors, so it suits lists that hold a single floor.
bool Holds(const Tiles& tiles, GridPoint point) {
    return std::ranges::find(tiles, point, &Tile::at) != tiles.end();
}

/// The points diagonally between the tiles of a floor that have enough of them underneath.
Tiles FloorOn(const Tiles& below, int support) {
    constexpr GridPoint kCorners[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    auto step = [](GridPoint from, GridPoint by) { return GridPoint{from.x + by.x, from.y + by.y}; };
    Tiles floor;
    for (const Tile& tile : below) {
        for (GridPoint corner : kCorners) {
            GridPoint point = step(tile.at, corner);
            auto under = std::ranges::count_if(kCorners, [&](GridPoint by) { return Holds(below, step(point, by)); });
            // Up to four tiles below lead to the same point, so it is added only once.
            if (under >= support && !Holds(floor, point)) floor.push_back({point, tile.floor + 1});
        }
    }
    return floor;
}

}  // namespace

const std::vector<Shape>& Shapes() {
    // Rows of a picture must be equally long and read the same backwards, as the column arithmetic
    // and the mirrored trimming rely on it.
    static const std::vector<Shape> shapes{
        ".##. #### #### .##.",                              // pebble
        "##.## ##### .###. ..#..",                          // small heart
        "..#.. .###. ##### .###. ..#..",                    // small diamond
        "##..## ###### ##..##",                             // dumbbell
        "..##.. .####. ###### ..##..",                      // small tree
        "#.#.# ##### ##### .###.",                          // tulip
        "##.## ##### .###. ##### ##.##",                    // clover
        ".####. ###### ###### ..##.. ..##..",               // mushroom
        ".##.##. ####### ####### .#####. ..###.. ...#...",  // heart
        "..##.. ..##.. ###### ###### ..##.. ..##..",        // cross
        ".####. ###### ###### ###### ###### .####.",        // ball
        "##...## ###.### .#####. ###.### ##...##",          // butterfly
        "...#... ..###.. .#####. ####### .##.##. .##.##.",  // house
        "#..#..# ##.#.## ####### ####### .#####.",          // crown
        "..###.. .#####. ###.### ###.### .#####. ..###..",  // ring
        "###### .####. ..##.. ..##.. .####. ######",        // hourglass
        "..###.. .#####. ####### .#####. ..###..",          // diamond
        "##...## ####### #.###.# ####### .#####.",          // cat
        "####### ####### .#####. ..###.. ..###.. .#####.",  // cup
        "###.### ###.### ..###.. ..###.. ###.### ###.###",  // windmill
        "..##.. .####. ###### .####. ###### ..##..",        // fir
        ".#####. ####### ###.### ##...## ##...##",          // arch
        "##.#.## ####### .#####. .#####. ####### ##.#.##",  // turtle
        "####### ####### ####### .#####. .#####. ..###..",  // shield
        "##..## ###### ###### ###### ##..##",               // castle
        "...#... .#####. ####### ####### .#####. .##.##.",  // star
    };
    return shapes;
}

int RowsOf(Shape shape) {
    return static_cast<int>(std::ranges::count(shape, ' ')) + 1;
}

Tiles GroundFloor(Shape shape) {
    // The first blank gives the width, so a picture needs at least two rows.
    const int columns = static_cast<int>(shape.find(' '));
    Tiles tiles;
    for (int i = 0; i < std::ssize(shape); ++i) {
        int row = i / (columns + 1);
        int column = i % (columns + 1);
        // Four columns give x = -4, -2, 0, 2, which spans -4 to 4 around zero. The bottom row gets
        // y = 0.
        if (shape[i] == '#') tiles.push_back({{2 * column - columns, 2 * (RowsOf(shape) - 1 - row)}});
    }
    return tiles;
}

Tiles Stack(Shape shape, int support) {
    const Tiles ground = GroundFloor(shape);
    // Floors alternate between the ground's points and those half a tile off. This is the outline
    // for the latter; at least 3 supports keep it from jutting out over a straight edge, even when
    // `support` is 2.
    const Tiles between = FloorOn(ground, std::max(support, 3));
    Tiles tiles;
    for (Tiles floor = ground; !floor.empty() && floor.front().floor <= kMostFloors;) {
        tiles.insert(tiles.end(), floor.begin(), floor.end());
        floor = FloorOn(floor, support);
        // No floor reaches out beyond the picture.
        std::erase_if(floor, [&](const Tile& tile) { return !Holds(ground, tile.at) && !Holds(between, tile.at); });
    }
    return tiles;
}

void TrimTo(Tiles& tiles, int limit, int multiple) {
    // Taken once, before anything is removed, so that the centre doesn't shift during trimming.
    // `tiles` must not be empty here.
    const int middleRow = std::ranges::max(tiles, {}, [](const Tile& tile) { return tile.at.y; }).at.y / 2;
    auto exposure = [&](const Tile& tile) {
        int across = tile.at.x + 1;
        int up = tile.at.y - middleRow;
        // Compared left to right: tiles with isLook set go first, then higher floors, then those
        // farthest from the centre.
        return std::tuple(tile.isLook, tile.floor, across * across + up * up);
    };
    // Pairs can overshoot the limit: 44 tiles with limit 40 and multiple 3 may go through 42, 40
    // and 38 to 36. An empty list ends the loop too.
    while (std::ssize(tiles) > limit || std::ssize(tiles) % multiple != 0) {
        // Must be a copy, because erase_if moves the elements while the condition still reads it.
        const Tile last = std::ranges::max(tiles, {}, exposure);
        std::erase_if(tiles, [&](const Tile& tile) {
            return tile.floor == last.floor && (tile.at == last.at || tile.at == Mirrored(last.at));
        });
    }
}

Tiles DarkPiles(int depth) {
    constexpr GridPoint kLeftPile{-4, -4};
    Tiles tiles;
    for (int floor = 1; floor <= depth; ++floor) {
        // The piles stand at x = -4 and 2, with the same point on each floor, so each tile lies
        // squarely on the one before.
        for (GridPoint point : {kLeftPile, Mirrored(kLeftPile)}) tiles.push_back({point, floor, false});
    }
    return tiles;
}

}  // namespace pemmle::tilegen

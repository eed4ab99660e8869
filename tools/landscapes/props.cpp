/*
 * Builds the things that stand in a landscape as lists of coloured pieces in units of their own:
 * the foot near the origin, y upwards and a height of about 100, which Painter::Place scales and
 * moves. Pieces are painted in list order, so a later one covers those before it. Corners below 0
 * sink into the ground or water. Functions that add shapes by index rely on the order of the list
 * they start with.
 */
#include "props.h"

#include <cmath>
#include <numbers>

namespace pemmle::landscapes {
namespace {

constexpr Colour kBark = 0x5E4438;
constexpr Colour kWhitewash = 0xFBF3E4;
constexpr Colour kPaintRed = 0xDE5544;
constexpr Colour kSlate = 0x34425E;
constexpr Colour kSnow = 0xEEF6FF;

Colour Shaded(Colour colour) {
    return colour.Mix(0x1B2A55, 0.2);
}

Colour Sunlit(Colour colour) {
    return colour.Mix(0xFFF6C8, 0.18);
}

// The last value marks a lamp: Place paints the panes slate by day and in lamplight in the
// evening.
Piece Windows(std::vector<Shape> panes) {
    return {kSlate, std::move(panes), true};
}

/// A symmetrical shape, given by the corners of its right half.
Shape Mirrored(std::vector<Point> corners, double rounding = 0) {
    // Walks back from the last given corner and adds mirror images, so the outline closes without
    // crossing itself. Corners on the axis are not repeated: {0, 100} and {112, -20} gain only
    // {-112, -20}.
    for (size_t i = corners.size(); i-- > 0;) {
        if (corners[i].x != 0) corners.push_back({-corners[i].x, corners[i].y});
    }
    return {corners, rounding};
}

// Degrees run anticlockwise from the right, since y points up in a prop: 90 is straight above the
// centre.
Point Around(Point centre, double radius, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

/// Leaves that spring from one point and droop away from the upright.
std::vector<Shape> Fronds(Point root, double length, double width, std::initializer_list<double> angles) {
    std::vector<Shape> fronds;
    for (const double angle : angles) {
        // The side is told by angle < 90 alone, so a leaf hanging to the right has to be given as
        // -48; 312 would bend it the other way.
        fronds.push_back(Leaf(root, Around(root, length, angle), width, (angle < 90 ? 0.17 : -0.17) * length));
    }
    return fronds;
}

}  // namespace

Prop Pine(Colour needles) {
    const std::vector<Point> side = {{0, 100}, {13, 68}, {7, 68}, {21, 38}, {12, 38},
                                     {28, 6},  {3, 6},   {3, -6}, {0, -6}};
    // The darker piece is the right half left unmirrored, closed along the axis from foot to tip.
    return {{needles, {Mirrored(side)}}, {needles.Mix(0x0B2A3A, 0.14), {{side}}}};
}

Prop SnowyPine() {
    Prop pine = Pine(0x2A6672);
    // The caps follow the tiers of Pine and stick out a little: at height 48 the tier reaches 16.3
    // from the axis and the cap 17. If Pine's outline changes, they have to move with it.
    pine.push_back({kSnow,
                    {Mirrored({{0, 102}, {10, 77}, {4, 80}, {0, 75}}, 1),
                     Mirrored({{0, 66}, {8, 68}, {17, 48}, {7, 53}, {0, 46}}, 1),
                     Mirrored({{0, 36}, {13, 38}, {23, 18}, {10, 24}, {0, 16}}, 1)}});
    return pine;
}

Prop RoundTree(Colour leaves) {
    // Trunk and branch come between the dark foliage and the bright, so the front leaves hide
    // their upper ends.
    return {{Shaded(leaves), {Disc({-20, 50}, 20), Disc({20, 50}, 21), Disc({0, 52}, 24), Disc({10, 72}, 22)}},
            {kBark, {Limb({0, -6}, {0, 50}, 7, 4), Limb({0, 22}, {14, 44}, 3.5, 2)}},
            {leaves, {Disc({-21, 57}, 19), Disc({-4, 76}, 24), Disc({14, 62}, 20), Disc({-3, 56}, 17)}},
            {Sunlit(leaves), {Disc({-10, 82}, 13), Disc({-25, 63}, 9)}}};
}

Prop FruitTree(Colour leaves, Colour fruit) {
    Prop tree = RoundTree(leaves);
    tree.push_back({fruit, {}});
    // These points lie on RoundTree's front discs; if those moved, fruit could hang in the air.
    for (const Point at : {Point{-27, 50}, {-14, 68}, {4, 86}, {6, 60}, {22, 72}, {28, 46}, {-9, 46}}) {
        tree.back().shapes.push_back(Disc(at, 3));
    }
    return tree;
}

Prop Cypress(Colour leaves) {
    return {{leaves, {Mirrored({{0, 112}, {11, 50}, {13, 4}, {0, -6}}, kSmooth)}},
            {Shaded(leaves), {Leaf({1, -2}, {1, 97}, 9, -6)}}};
}

Prop Palm(Colour leaves) {
    // The fronds spring from this point, and the trunk's top corners, 14.5 and 17.5 at height 80,
    // are centred on it, so they have to move together.
    const Point crown = {16, 80};
    return {{0x7A563F, {{{{-4, -6}, {-4, -6}, {-2, 45}, {14.5, 80}, {17.5, 80}, {3, 45}, {3, -6}, {3, -6}}, kSmooth}}},
            {Shaded(leaves), Fronds(crown, 34, 9, {-48, 12, 78, 160, 228})},
            {kBark, {Disc({13, 76}, 3), Disc({19, 76}, 3)}},
            {leaves, Fronds(crown, 40, 9, {-18, 38, 128, 196})}};
}

Prop Acacia() {
    // The branches end inside the dark ovals. The lighter ovals sit higher, which leaves a dark
    // underside.
    return {{0x4A3830,
             {Limb({0, -6}, {3, 38}, 8, 5), Limb({3, 36}, {-30, 78}, 4, 2), Limb({3, 36}, {14, 86}, 4, 2),
              Limb({6, 46}, {46, 70}, 3, 1.5)}},
            {0x45652F, {Oval({-34, 79}, 34, 7), Oval({48, 72}, 27, 6), Oval({10, 87}, 48, 8)}},
            {0x5F7F36, {Oval({4, 93}, 36, 7), Oval({-38, 83}, 23, 4), Oval({47, 75}, 18, 4)}}};
}

Prop Cactus() {
    // An arm is an upright box and a level one that reaches x = 0 inside the trunk; sharing one
    // piece and colour hides the joins.
    return {{0x357A56,
             {Box({-8, -12}, {8, 100}, 8), Box({-28, 36}, {-16, 74}, 6), Box({-28, 34}, {0, 46}, 9),
              Box({16, 50}, {28, 86}, 6), Box({0, 48}, {28, 60}, 9)}},
            {0x53996A, {Box({-5, 0}, {-2, 93}, 2), Box({-25, 44}, {-23, 69}, 1), Box({19, 60}, {21, 81}, 1)}}};
}

Prop Bamboo(Colour stalk) {
    Prop bamboo = {{stalk, {}}, {Sunlit(stalk), {}}};
    for (int joint = 0; joint < 7; ++joint) {
        // The stalk bends along a parabola, so its top at 99.4 is about 8.2 to the side.
        const auto at = [](double y) { return Point{y * y / 1200, y}; };
        const Point top = at(joint * 15 + 9.4);
        bamboo[0].shapes.push_back(Limb(at(joint * 15 - 5), top, 2.6 - joint * 0.2, 2.4 - joint * 0.2));
        // The lowest three sections stay bare. Above them odd joints carry two leaves on the left
        // and even ones three on the right.
        if (joint < 3) continue;
        const auto leaves = joint % 2 ? Fronds(top, 14, 2.8, {150, 190}) : Fronds(top, 15, 2.8, {-25, 10, 45});
        bamboo[1].shapes.insert(bamboo[1].shapes.end(), leaves.begin(), leaves.end());
    }
    return bamboo;
}

Prop Fern(Colour leaves) {
    // The angles of the two layers alternate, 20, 40, 58, 78 and so on, so the bright fronds fall
    // between the dark ones instead of hiding them.
    return {{Shaded(leaves), Fronds({0, -6}, 88, 17, {20, 58, 122, 160})},
            {leaves, Fronds({0, -6}, 102, 17, {40, 78, 102, 142})}};
}

Prop Bush(Colour leaves) {
    // The discs reach between 14 and 26 below 0, so the bush meets the ground along a broad edge.
    return {{leaves, {Disc({-52, 18}, 40), Disc({0, 42}, 56), Disc({56, 16}, 42)}},
            {Sunlit(leaves), {Disc({-14, 62}, 26)}}};
}

Prop Flower(Colour petals) {
    const Point heart = {4, 78};
    Prop flower = {{0x2F7A48, {Limb({0, 0}, heart, 5, 4), Leaf({0, 8}, {28, 42}, 13, 3)}},
                   {petals, {}},
                   {0xF7BE3A, {Disc(heart, 8)}}};
    // Petals stand 72 degrees apart from 18, so the second points straight up. They start 4 from
    // the middle, and the heart of radius 8, in a later piece, covers their inner ends.
    for (int petal = 0; petal < 5; ++petal) flower[1].shapes.push_back(Disc(Around(heart, 14, 18 + petal * 72), 10));
    return flower;
}

Prop Rock(Colour stone) {
    // The shaded face shares {52, 76} and {88, -4} with the outline, so a change to one needs the
    // same change in the other.
    return {{stone, {{{{-85, -4}, {-58, 66}, {-6, 102}, {52, 76}, {88, -4}}, 12}}},
            {Shaded(stone), {{{{-4, 100}, {52, 76}, {88, -4}, {6, -4}, {20, 50}}, 9}}}};
}

// halfWidth stretches the middle only. The flanks and height are fixed, so the foot is 2 *
// halfWidth + 124 wide. The shadow is translucent and comes last, so the pale bands show through
// it.
Prop Mesa(Colour stone, double halfWidth) {
    const double w = halfWidth;
    return {{stone,
             {{{{-w - 62, -30},
                {-w - 8, 40},
                {-w - 5, 84},
                {-w, 86},
                {-w + 2, 100},
                {w - 5, 100},
                {w - 3, 91},
                {w + 3, 89},
                {w + 7, 40},
                {w + 62, -30}},
               2}}},
            {Sunlit(stone), {Box({-w - 5, 70}, {w + 3, 76}), Box({-w - 6, 52}, {w + 5, 55})}},
            {Colour(0x3A1F4F).Faded(0.24),
             {{{{w * 0.3, 100},
                {w - 5, 100},
                {w - 3, 91},
                {w + 3, 89},
                {w + 7, 40},
                {w + 62, -30},
                {w * 0.7, -30},
                {w * 0.45, 40}}}}}};
}

Prop Crag(Colour stone) {
    // The darker face repeats the outline's right side from {17, 66} down, so both have to change
    // together.
    return {{stone,
             {{{{-38, 0},
                {-38, 0},
                {-24, 30},
                {-22, 78},
                {-8, 104},
                {12, 98},
                {17, 66},
                {27, 56},
                {28, 22},
                {40, 0},
                {40, 0}},
               kSmooth}}},
            {stone.Mix(0x1B2A55, 0.12),
             {{{{8, 0}, {8, 0}, {12, 34}, {2, 62}, {6, 99}, {14.5, 82}, {17, 66}, {27, 56}, {28, 22}, {40, 0}, {40, 0}},
               kSmooth}}}};
}

Prop Iceberg() {
    // Height 0 is the waterline, and the part below it is faint enough for the water to show
    // through.
    return {
        {0xDDF1FB, {{{{-80, 0}, {-62, 44}, {-42, 50}, {-14, 100}, {14, 84}, {30, 48}, {54, 58}, {84, 0}}}}},
        {0x93C6E6, {{{{-14, 100}, {14, 84}, {30, 48}, {22, 0}, {-16, 0}, {-2, 46}}}, {{{54, 58}, {84, 0}, {48, 0}}}}},
        {Colour(0xBFE8F5).Faded(0.25), {{{{-80, 0}, {84, 0}, {52, -26}, {20, -22}, {-12, -48}, {-56, -22}}}}}};
}

Prop Pyramid() {
    return {{0xF0BC74, {Mirrored({{0, 100}, {112, -20}})}}, {0xBC7F55, {{{{0, 100}, {112, -20}, {36, -20}}}}}};
}

Prop House(Colour walls, Colour roof) {
    // The roof hides the chimney's lower end. Its main shape covers only the right slope of the
    // gable, so a thick limb follows the left one.
    return {{Shaded(walls), {Box({0, -14}, {78, 52}), Box({44, 80}, {56, 106})}},
            {walls, {{{{-62, -14}, {-62, 50}, {-24, 90}, {14, 50}, {14, -14}}}}},
            {roof, {{{{-24, 96}, {52, 96}, {88, 46}, {16, 46}}, 2}, Limb({-22, 94}, {-69, 45}, 7, 7)}},
            {kBark, {Box({-34, -14}, {-14, 28}, 3)}},
            Windows({Box({26, 14}, {41, 33}), Box({52, 14}, {67, 33}), Disc({-24, 56}, 8)})};
}

Prop TownHouse(Colour walls) {
    // The walls go down to -40, which lets a row of houses stand on uneven ground without gaps
    // beneath.
    return {
        {walls, {Box({-26, -40}, {26, 76})}},
        {Shaded(walls), {Box({17, -40}, {26, 76})}},
        {0xB9503C, {Mirrored({{0, 100}, {18, 100}, {31, 74}})}},
        Windows({Box({-18, 48}, {-9, 63}), Box({0, 48}, {9, 63}), Box({-18, 20}, {-9, 35}), Box({0, 20}, {9, 35})})};
}

Prop Lighthouse() {
    // The tower's half width grows from 8 at height 74 to 14 at -8, and the red stripes keep to
    // that taper: at 47 it is 9.98 and the stripe 10. One translucent shadow darkens white and red
    // alike.
    return {
        {kWhitewash, {Mirrored({{8, 74}, {14, -8}})}},
        {kPaintRed, {Mirrored({{9, 61}, {10, 47}}), Mirrored({{11, 33}, {12, 19}}), Mirrored({{0, 100}, {10, 88}})}},
        {Colour(0x1B2A55).Faded(0.16), {{{{3, 74}, {8, 74}, {14, -8}, {5, -8}}}}},
        {0x9FD3E6, {Box({-6, 76}, {6, 88})}, true},
        {kSlate, {Box({-11, 73}, {11, 77}, 1), Box({-3, -8}, {3, 9}, 2), Box({-0.5, 76}, {0.5, 88})}}};
}

Prop Windmill() {
    const Point hub = {0, 62};
    Prop mill = {{0xB9604A, {Mirrored({{10, 58}, {18, -8}})}},
                 {Shaded(0xB9604A), {{{{4, 58}, {10, 58}, {18, -8}, {7, -8}}}}},
                 {kSlate, {Mirrored({{0, 76}, {10, 68}, {13, 56}}, 4)}},
                 Windows({Box({-4, -4}, {4, 12}, 3), Box({-3, 26}, {3, 35}, 2)}),
                 {kWhitewash, {}},
                 {kBark, {Disc(hub, 3)}}};
    // The cloth runs 17 degrees ahead of its arm near the hub and 6 at the tip, so it lies to one
    // side. Arms go into the later piece and stay on top.
    for (const double angle : {30, 120, 210, 300}) {
        mill[4].shapes.push_back(Limb(Around(hub, 11, angle + 17), Around(hub, 46, angle + 6), 7, 10));
        mill[5].shapes.push_back(Limb(hub, Around(hub, 48, angle), 2, 1.2));
    }
    return mill;
}

Prop Pagoda() {
    Prop pagoda = {{0xCF4A3E, {}}, Windows({}), {kSlate, {Limb({0, 80}, {0, 102}, 2.5, 0.8)}}};
    // A storey's wall ends 14 above its y and the next begins at 13, so they overlap, and the
    // roofs cover the join. A fifth storey would have w = 5.6, and its corner at w - 6 would cross
    // the axis.
    for (int storey = 0; storey < 4; ++storey) {
        const double y = storey * 21;
        const double w = 16 - storey * 2.6;
        pagoda[0].shapes.push_back(Box({-w, y - 8}, {w, y + 14}));
        pagoda[1].shapes.push_back(Box({-3, y + 3}, {3, y + 10}));
        pagoda[2].shapes.push_back(Mirrored({{w - 6, y + 22}, {w + 3, y + 16}, {w + 14, y + 17}, {w + 8, y + 12}}, 2));
    }
    return pagoda;
}

Prop Castle() {
    constexpr Colour kStone = 0xD5CBC0;
    Prop castle = {
        {Shaded(kStone), {Box({-42, -14}, {42, 28})}}, {kStone, {}}, {0x4A5C96, {}}, {kPaintRed, {}}, Windows({})};
    // Battlements 5 wide with gaps of 4 start 1 below the wall's top at 28, so they join it
    // without a seam.
    for (double x = -34; x < 34; x += 9) castle[0].shapes.push_back(Box({x, 27}, {x + 5, 33}));
    // Roof, flag and window are measured from the tower's top. The tallest, 72, carries its flag
    // to 103, slightly above the nominal height.
    for (const Point top : {Point{-42, 44}, {-9, 72}, {12, 54}, {42, 40}}) {
        castle[1].shapes.push_back(Box({top.x - 8, -14}, {top.x + 8, top.y}));
        castle[2].shapes.push_back({{{top.x - 11, top.y}, {top.x, top.y + 24}, {top.x + 11, top.y}}});
        castle[3].shapes.push_back({{{top.x, top.y + 23}, {top.x, top.y + 31}, {top.x + 11, top.y + 28}}});
        castle[4].shapes.push_back(Box({top.x - 2, top.y - 16}, {top.x + 2, top.y - 7}, 2));
    }
    return castle;
}

Prop Tent() {
    // The opening is marked as a lamp, so it glows in the evening.
    return {{0xD9603C, {{{{-20, 100}, {70, 92}, {130, 0}, {0, -4}}}}},
            {0xF58B4C, {{{{-20, 100}, {46, -4}, {-86, -4}}}}},
            {0x6B3430, {{{{-20, 70}, {8, -4}, {-48, -4}}}}, true}};
}

Prop Sailboat(Colour sail) {
    // The mast belongs to the hull's piece and is painted after the sails, in the gap between
    // them. The ovals below the hull are translucent, so water shows through.
    return {{sail, {{{{2, 100}, {2, 18}, {46, 18}, {30, 62}}, 2}}},
            {kWhitewash, {{{{-3, 88}, {-3, 18}, {-36, 18}}}}},
            {0x7A4038, {{{{-44, 13}, {50, 13}, {36, -2}, {-30, -2}}, 3}, Box({-1.5, 10}, {1.5, 102})}},
            {kWhitewash.Faded(0.3), {Oval({3, -6}, 56, 2.5), Oval({8, -15}, 32, 2)}}};
}

Prop Balloon(Colour cloth, Colour stripe) {
    // Narrows the width but keeps the heights, so the nested shapes read as stripes that curve
    // with the cloth. At the widest corners they reach 36, about 23.8 and 9.4, and the widest has
    // to be painted first.
    const auto envelope = [](double share) {
        return Mirrored({{14 * share, 100}, {36 * share, 84}, {36 * share, 54}, {9 * share, 22}, {8 * share, 20}},
                        kSmooth);
    };
    return {{kBark, {Box({-6, 0}, {6, 10}, 2), Limb({-5, 9}, {-7, 22}, 1, 1), Limb({5, 9}, {7, 22}, 1, 1)}},
            {cloth, {envelope(1)}},
            {stripe, {envelope(0.66)}},
            {cloth, {envelope(0.26)}},
            {0xF7BE3A, {Oval({0, 16}, 2.5, 4)}, true}};
}

Prop Giraffe() {
    // One piece in one colour lets the overlapping limbs merge into a silhouette.
    return {{0x8A5230,
             {Limb({-15, 44}, {-18, -3}, 6, 2),
              Limb({-10, 44}, {-9, -3}, 5, 2),
              Limb({5, 46}, {4, -3}, 5, 2),
              Limb({9, 46}, {13, -3}, 5, 2),
              {{{-20, 36}, {-19, 51}, {11, 60}, {14, 38}}, 8},
              Limb({6, 50}, {23, 93}, 12, 4.5),
              Limb({20, 94}, {34, 88}, 7, 3.5),
              Limb({22, 94}, {20, 102}, 2, 1.5),
              Limb({-18, 48}, {-24, 28}, 1.2, 1.6)}}};
}

Prop Camel() {
    return {{0x7A4A34,
             {Oval({0, 58}, 34, 16), Oval({-3, 72}, 18, 19), Limb({-24, 56}, {-32, -4}, 11, 4),
              Limb({-18, 54}, {-14, -4}, 9, 4), Limb({16, 54}, {12, -4}, 9, 4), Limb({22, 54}, {32, -4}, 9, 4),
              Leaf({20, 58}, {54, 94}, 16, -14), Oval({57, 91}, 12, 6)}},
            {kPaintRed, {Box({-14, 58}, {8, 91}, 5)}}};
}

Prop Penguin() {
    // Feet and beak come first, so body and head cover their inner ends.
    return {{0xF5A13A, {Oval({6, 1}, 20, 4), {{{14, 88}, {33, 81}, {14, 77}}}}},
            {0x22304C, {Oval({0, 40}, 26, 39), Disc({2, 82}, 17), Leaf({-14, 66}, {-36, 24}, 12, -4)}},
            {kSnow, {Oval({8, 37}, 17, 32), Disc({9, 86}, 3)}}};
}

Prop Butterfly(Colour wings) {
    // The four wings meet at {0, 46}, and the body is painted last to cover that joint.
    return {{Shaded(wings), {Leaf({0, 46}, {-34, 6}, 34, 0), Leaf({0, 46}, {42, 18}, 34, 0)}},
            {wings, {Leaf({0, 46}, {-62, 84}, 48, 0), Leaf({0, 46}, {44, 104}, 48, 0)}},
            {kSlate, {Leaf({4, 20}, {-5, 76}, 9, 0)}}};
}

}  // namespace pemmle::landscapes

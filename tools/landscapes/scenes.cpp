// Narrow screens lose 108 units at each side and wide ones 240 at the top and the bottom, the board covers
// the sky and the letter wheel the middle of the foreground. So landmarks stand near the horizon, off centre.
#include "scenes.h"

namespace pemmle::landscapes {
namespace {

// The three ranges are symmetric about x 540 and run past the edges, so a row doesn't visibly
// start or stop at the border. kLeft and kRight mirror each other and leave 270 to 810 open
// between them.
constexpr Range kAcross = {-20, 1100};
constexpr Range kLeft = {-30, 270};
constexpr Range kRight = {810, 1110};
constexpr Colour kCream = 0xFBF3E4;
constexpr Colour kRoofRed = 0xC9553F;

/// A hill with trees on both sides and a clearing in the middle.
void Glade(Painter& p, const Ridge& ridge, Colour ground, const Prop& tree, int treesEachSide, double height) {
    // The hill goes down before its trees, since what is painted later covers what is already
    // there. The rows take the same ridge as the hill, so that the trees follow its line.
    p.Hill(ridge, ground);
    p.Row(tree, ridge, kLeft, treesEachSide, height);
    p.Row(tree, ridge, kRight, treesEachSide, height);
}

// Like Glade but with one row along the whole width, so it suits bands far enough away that
// nothing in the middle has to stay clear.
void Woods(Painter& p, const Ridge& ridge, Colour ground, const Prop& tree, int trees, double height) {
    p.Hill(ridge, ground);
    p.Row(tree, ridge, kAcross, trees, height);
}

/// A low island or headland that rises from the water line.
Shape Island(Range xs, double waterLine, double height) {
    // The ends are doubled to stay sharp on the water line, while the corners between are rounded.
    // The curve passes below its highest corner: at 1.2 times the height the corner pulls the
    // outline up to about 1.04 times. A height of 90 thus gives a top some 93 units above the
    // water, at about two fifths of the width.
    const double width = xs.to - xs.from;
    return {{{xs.from, waterLine},
             {xs.from, waterLine},
             {xs.from + width * 0.2, waterLine - height * 0.5},
             {xs.from + width * 0.4, waterLine - height * 1.2},
             {xs.from + width * 0.75, waterLine - height * 0.6},
             {xs.to, waterLine},
             {xs.to, waterLine}},
            kSmooth};
}

void Beach(Painter& p, const Ridge& shore, Colour sand) {
    // The surf is a copy of the shore moved up by 26 and painted first, so that the sand covers
    // all but a strip along its edge. Moving the crest by 30 as well keeps the strip from being
    // equally wide everywhere.
    Ridge surf = shore;
    surf.y -= 26;
    surf.crestX += 30;
    p.Hill(surf, 0xD8F4F0);
    p.Hill(shore, sand);
}

void Forest(Painter& p) {
    p.Sky(0x3A94E0);
    // Distance holds for the calls that follow until it is set again. The picture is built from
    // the back to the front: from 0.72 for the mountains down to 0 for the near trees, which grow
    // from 85 to 370 units on the way.
    p.Distance(0.72);
    p.Mountains({{{690, 790}, 1.1}, {{1090, 830}}, {{240, 740}, 1.05, 110}}, 1250, 0x6C8FC4);
    p.Distance(0.5);
    p.Mountains({{{-20, 960}}, {{820, 950}, 1.2}, {{370, 980}, 1.2}}, 1330, 0x3F8290);
    p.Distance(0.4);
    Woods(p, {1260, 30, 300}, 0x287468, Pine(0x287468), 30, 85);
    p.Distance(0.2);
    Glade(p, {1450, 34, 900}, 0x23765E, Pine(0x1F6E58), 6, 190);
    p.Distance(0);
    Glade(p, {1690, 36, 200}, 0x17654E, Pine(0x15604B), 3, 370);
    p.Fireflies();
}

void Coast(Painter& p) {
    p.Sky(0x2C8FE8);
    p.Birds({470, 720});
    p.Distance(0.7);
    // The island's water line, 1052, lies 2 units below the top of the sea painted next, so the
    // water overlaps its foot and leaves no gap.
    p.Fill({Island({560, 1250}, 1052, 90)}, 0x4F7F9F);
    p.Distance(0.1);
    p.Water(1050, 0x1782BC);
    p.Place(Sailboat(0xF4694B), {850, 1170}, 130);
    p.Place(Sailboat(kCream), {610, 1090}, 56);
    // The lighthouse comes before the headland because its foot at 1030 has to disappear behind
    // the grass, whose upper edge is near 1004 at this x. The house follows the grass and so
    // stands in front of it.
    p.Place(Lighthouse(), {240, 1030}, 330);
    p.Fill({{{{-40, 1020}, {370, 1030}, {395, 1130}, {440, 1170}, {480, 1310}, {-40, 1340}}, 16}}, 0xA98873);
    // The darker side of the cliff repeats the corners of the shape above from {370, 1030} to
    // {480, 1310}. Change both together, or the shade no longer ends at the cliff's edge.
    p.Fill({{{{250, 1030}, {370, 1030}, {395, 1130}, {440, 1170}, {480, 1310}, {300, 1322}, {310, 1180}}, 16},
            {{{90, 1050}, {140, 1170}, {120, 1331}, {50, 1335}}, 10}},
           0x846B66);
    p.Fill({{{{-80, 980}, {200, 1000}, {400, 1020}, {380, 1066}, {200, 1056}, {-80, 1100}}, 50}}, 0x56A560);
    p.Place(House(kCream, kRoofRed), {110, 1022}, 76);
    p.Fill({Oval({260, 1326}, 320, 13)}, kCream.Faded(0.5));
    p.Place(Rock(0x846B66), {540, 1325}, 56);
    p.Distance(0);
    Beach(p, {1680, 70, 1050, 1900}, 0xD9B27C);
    p.Place(Rock(0x77707C), {950, 1700}, 110);
    p.Row(Fern(0x4E9460), {1860}, kLeft, 2, 190);
}

void Meadow(Painter& p) {
    p.Sky(0x45A6E8);
    p.Distance(0.68);
    p.Hill({1010, 55, 150, 800}, 0x4E9A80);
    p.Distance(0.42);
    Woods(p, {1110, 45, 520, 1000}, 0x5FAA5C, RoundTree(0x3C8C58), 7, 70);
    p.Distance(0.16);
    // The windmill is painted before the hill whose crest shares its x, 830, so the hill can cover
    // its foot.
    p.Place(Windmill(), {830, 1165}, 350);
    p.Hill({1220, 62, 830, 1400}, 0x7FBB4F);
    // This ridge must stay equal to that of the hill above, or the trees float over the grass or
    // sink into it.
    p.Row(RoundTree(0x3F9650), {1220, 62, 830, 1400}, {90, 340}, 2, 190);
    p.Distance(0.1);
    const Ridge field = {1370, 22, 200, 1700};
    p.Hill(field, 0x3A8747);
    constexpr Colour kTulips[] = {0xE8564E, 0xF3BC3E, 0xE97FAE, 0x62AC4E};
    // The furrows get the same ridge as the field, so the coloured rows follow its upper edge.
    // They have to come after the hill, which would otherwise paint over them.
    p.Furrows(field, kTulips);
    p.Distance(0);
    p.Hill({1790, 40, 1000}, 0x2C7A48);
    p.Scatter({Flower(kCream), Flower(0xF4694B)}, {1810, 1920}, 14, 110);
}

void Desert(Painter& p) {
    p.Sky(0x2AA6C0);
    p.Distance(0.5);
    p.Hill({1080, 22, 800, 700}, 0xE0A468);
    p.Distance(0.22);
    p.Place(Pyramid(), {520, 1110}, 170);
    p.Place(Pyramid(), {270, 1130}, 290);
    p.Dune({1160, 36, 640, 1100}, 0xEDB267);
    p.Distance(0.16);
    // The camels stand on the dune painted just before, so this ridge has to match that one. At(x)
    // gives the height of the dune under each camel, and the 3 added, with y growing downwards,
    // sinks the feet a little into the sand.
    for (const double x : {690, 790, 890}) p.Place(Camel(), {x, Ridge{1160, 36, 640, 1100}.At(x) + 3}, 72);
    p.Dune({1310, 70, 170, 1300}, 0xE8A055);
    p.Distance(0.06);
    p.Dune({1520, 70, 760, 1400}, 0xDB8948);
    p.Distance(0);
    p.Dune({1750, 60, 130, 1600}, 0xC46E3F);
    p.Place(Palm(0x35835A), {90, 1720}, 440);
    p.Place(Palm(0x2C7554), {190, 1730}, 280);
}

void Snowfield(Painter& p) {
    p.Sky(0x5C86D6);
    p.Distance(0.5);
    p.Mountains({{{930, 800}, 0.9, 170}, {{90, 830}, 1, 150}, {{480, 690}, 0.9, 230}}, 1260, 0x6484BE);
    p.Distance(0.42);
    Woods(p, {1190, 34, 150}, 0xC5DAF3, Pine(0x35688A), 22, 85);
    p.Distance(0.16);
    p.Hill({1310, 48, 820, 1400}, 0xC3DAF5);
    // Snow on the roof is nothing but a nearly white roof colour. The house is painted after its
    // hill and stands on the slope.
    p.Place(House(0xB5523F, 0xF4F9FF), {790, 1275}, 125);
    p.Row(SnowyPine(), {1310, 48, 820, 1400}, {40, 330}, 4, 190);
    p.Place(SnowyPine(), {970, 1300}, 220);
    p.Distance(0.08);
    p.Hill({1510, 50, 240, 1500}, 0xA3C2EA);
    p.Distance(0);
    Glade(p, {1730, 44, 900}, 0x7FA3DA, SnowyPine(), 2, 380);
    p.Flurry(0xFFFFFF, 50);
}

void Lagoon(Painter& p) {
    p.Sky(0x10B4C8);
    p.Distance(0.5);
    p.Fill({Island({330, 800}, 1082, 200)}, 0x2A8F7A);
    p.Distance(0.3);
    p.Fill({Island({180, 560}, 1082, 110)}, 0x2A8F6A);
    // The distance goes to 0 for the water alone, so that the lagoon keeps its full colour, and
    // then back to 0.12 for the sandbank and the boat.
    p.Distance(0);
    p.Water(1080, 0x10B0B8);
    p.Distance(0.12);
    // The pale shallows reach from 600 to 1060 and the sandbank on top from 650 to 1010, which
    // leaves a rim of 50 units at either side. Painted the other way round, the shallows would
    // veil the sand.
    p.Fill({Oval({830, 1240}, 230, 26)}, Colour(0xC8FAEE).Faded(0.45));
    p.Fill({Island({650, 1010}, 1240, 48)}, 0xF2D59A);
    p.Place(Palm(0x2E9E5E), {830, 1210}, 210);
    p.Place(Palm(0x2E9E5E), {790, 1210}, -150);
    p.Place(Sailboat(0xFFC43A), {520, 1190}, 90);
    p.Distance(0);
    Beach(p, {1630, 70, 60, 1800}, 0xE3BE84);
    p.Place(Palm(0x1F8A58), {50, 1680}, 760);
    p.Place(Palm(0x187650), {1060, 1790}, -500);
    p.Row(Fern(0x1F8A58), {1920}, kLeft, 2, 230);
    p.Row(Fern(0x1F8A58), {1920}, kRight, 2, 200);
}

void Canyon(Painter& p) {
    p.Sky(0x3E86C8);
    p.Birds({480, 660});
    p.Distance(0.62);
    // The second argument of Mesa is half its width in the prop's own units, where the height is
    // 100, so it grows with the height given here. 70 at a height of 170 makes 119 units to each
    // side, while the 9 at 290 further down makes a needle about 52 wide.
    p.Place(Mesa(0xC56A4E, 70), {560, 1130}, 170);
    p.Hill({1140, 8}, 0xD98A58);
    p.Distance(0.3);
    p.Place(Mesa(0xD2643F, 9), {790, 1190}, 290);
    p.Place(Mesa(0xD2643F, 26), {1010, 1190}, 350);
    p.Distance(0.16);
    p.Place(Mesa(0xD2603A, 42), {150, 1220}, 420);
    p.Hill({1260, 14, 600}, 0xE09556);
    p.Row(Cactus(), {1300}, {380, 980}, 4, 74);
    p.Distance(0.08);
    p.Hill({1450, 36, 950}, 0xC8713F);
    p.Scatter({Rock(0xA3523B), Bush(0x7F8A4A)}, {1490, 1640}, 7, 40);
    p.Distance(0);
    p.Hill({1710, 44, 120, 1500}, 0x9E4B36);
    p.Place(Cactus(), {160, 1700}, 380);
    p.Place(Cactus(), {940, 1790}, -270);
    p.Place(Rock(0x7F3D34), {300, 1760}, 64);
}

void Blossom(Painter& p) {
    p.Sky(0x8F8CE0);
    p.Distance(0.42);
    p.Mountains({{{480, 700}, 1.3, 170}}, 1230, 0x5E6FB8);
    // Distance is independent of the painting order: these woods count as farther away than the
    // mountain, yet they are painted after it and cover its foot.
    p.Distance(0.5);
    Woods(p, {1160, 22, 950}, 0x4E8F86, Bush(0xF09CBE), 12, 44);
    p.Distance(0.1);
    p.Water(1230, 0x4B8FC8);
    // The pagoda's foot at 1230 is about 30 units below the top of the island at this x, and the
    // island painted next hides that part. The two trees come after the island and stand on it.
    p.Place(Pagoda(), {840, 1230}, 360);
    p.Fill({Island({600, 1300}, 1320, 125)}, 0x4C9468);
    p.Place(RoundTree(0xF7A8C4), {1000, 1290}, 190);
    p.Place(RoundTree(0xF9BDD2), {700, 1305}, 110);
    p.Distance(0);
    p.Hill({1660, 60, 60, 1300}, 0x37805F);
    p.Place(RoundTree(0xF59BBC), {90, 1640}, 500);
    p.Place(RoundTree(0xEE86AE), {1010, 1770}, 340);
    p.Flurry(0xFFCFE0, 36);
}

void Savanna(Painter& p) {
    p.Sky(0x5FA0B4);
    p.Birds({420, 700});
    p.Distance(0.66);
    p.Mountains({{{130, 980}, 2.4}, {{560, 880}, 2.1, 56}}, 1190, 0x7C6FA8);
    p.Distance(0.42);
    Woods(p, {1160, 8}, 0xC9A650, Acacia(), 5, 56);
    p.Distance(0.16);
    p.Hill({1270, 20, 800}, 0xD9AC48);
    p.Place(Giraffe(), {880, 1275}, -230);
    p.Place(Giraffe(), {750, 1268}, -140);
    p.Distance(0.06);
    p.Hill({1430, 30, 150}, 0xC08E38);
    p.Place(Acacia(), {180, 1420}, 400);
    // The colour turns the ferns into dry grass here, as it does in the glade in front.
    p.Scatter({Fern(0x9C7A30)}, {1480, 1650}, 9, 50);
    p.Distance(0);
    Glade(p, {1720, 30, 950}, 0x8C642C, Fern(0x7F6A2C), 3, 160);
    p.Fireflies();
}

void Lake(Painter& p) {
    p.Sky(0x2F7FD0);
    p.Distance(0.55);
    p.Mountains({{{600, 830}, 0.9, 110}}, 1180, 0x6A7FB0);
    p.Distance(0.32);
    p.Mountains({{{1000, 720}, 0.8, 170}, {{170, 670}, 0.8, 190}}, 1180, 0x5C739F);
    p.Distance(0.3);
    Woods(p, {1165, 10, 100}, 0x27705F, Pine(0x27705F), 34, 66);
    p.Distance(0);
    p.Water(1190, 0x1795A8);
    // The reflection of the mountains, drawn by hand. Its deep points lie under the peaks at x
    // 170, 600 and 1000, squeezed to about two thirds of their height: the peak at 670 rises 510
    // above its base at 1180, and its image reaches 330 below the water line at 1190. Move a peak
    // and its image has to move too.
    p.Fill({{{{-60, 1190},
              {-60, 1340},
              {170, 1520},
              {480, 1270},
              {600, 1400},
              {730, 1280},
              {1000, 1490},
              {1140, 1370},
              {1140, 1190}},
             20}},
           Colour(0x1F4878).Faded(0.17));
    p.Place(Sailboat(0xF4694B), {330, 1290}, 84);
    const Ridge bank = {1700, 70, 1020, 1100};
    p.Hill(bank, 0x236B50);
    // The rows share the ridge of the bank but use narrower ranges than kLeft and kRight, which
    // leaves more of the lake open between the tall pines and room for the tent.
    p.Row(Pine(0x175C4A), bank, {-30, 200}, 2, 430);
    p.Row(Pine(0x175C4A), bank, {960, 1110}, 2, 400);
    p.Place(Tent(), {860, 1690}, 100);
    p.Fireflies();
}

void MapleWoods(Painter& p) {
    p.Sky(0x5A9AB8);
    p.Birds({560, 690});
    p.Distance(0.68);
    p.Hill({980, 70, 200, 900}, 0x8A6A8C);
    p.Distance(0.48);
    Woods(p, {1110, 50, 900}, 0xC0703F, Bush(0xD07A3A), 14, 50);
    p.Distance(0.22);
    Woods(p, {1260, 36, 200}, 0xC98A3A, RoundTree(0xEBA62F), 9, 150);
    p.Distance(0.08);
    p.Hill({1390, 26, 700}, 0xB8682F);
    // The trail starts 30 units to the left of the house's foot and 7 below it, so the two belong
    // together and must be moved together.
    p.Trail({620, 1385}, 2040, 0xE0AE6C);
    p.Place(House(kCream, 0x7C3F3A), {650, 1378}, 100);
    p.Row(RoundTree(0xE5732C), {1440}, kLeft, 2, 290);
    p.Row(RoundTree(0xDC5A2E), {1440}, kRight, 2, 290);
    p.Distance(0);
    p.Place(RoundTree(0xC43F2E), {40, 1830}, 500);
    p.Place(RoundTree(0xE08A26), {1050, 1860}, 460);
    p.Flurry(0xF5A13A, 26);
}

void Lavender(Painter& p) {
    p.Sky(0x6C84E4);
    p.Distance(0.7);
    p.Mountains({{{860, 920}, 1.9}, {{250, 880}, 1.8}}, 1180, 0x7470B8);
    p.Distance(0.4);
    p.Hill({1110, 36, 900}, 0x86A858);
    p.Distance(0.16);
    const Ridge rise = {1190, 36, 260, 1400};
    p.Hill(rise, 0xD3B65A);
    p.Place(House(0xF3D9A8, kRoofRed), {270, 1165}, 120);
    // The two rows leave a gap between 190 and 680 for the house at 270. They take the ridge of
    // the rise, so the cypresses follow it even when the hill is changed.
    p.Row(Cypress(0x2F6B4A), rise, {80, 190}, 2, 220);
    p.Row(Cypress(0x2F6B4A), rise, {680, 1020}, 5, 170);
    p.Distance(0.05);
    const Ridge field = {1280, 18, 600, 1800};
    p.Hill(field, 0x47457F);
    constexpr Colour kRows[] = {0x9468D8, 0x8259C8};
    p.Furrows(field, kRows);
    p.Fireflies();
}

void JadeRiver(Painter& p) {
    p.Sky(0x2FB09C);
    p.Distance(0.76);
    p.Row(Crag(0x3F8A80), {1180}, kAcross, 6, 400);
    // The mist must follow the crags it veils and come before the next row, which would otherwise
    // be covered too. The feet at 1180 lie inside its band from 950 to 1230; the second mist does
    // the same for the feet at 1215.
    p.Mist(950, 1230);
    p.Distance(0.44);
    p.Row(Crag(0x2F8466), {1215}, {-40, 440}, 2, 500);
    p.Row(Crag(0x2F8466), {1215}, {760, 1140}, 2, 400);
    p.Mist(1060, 1230);
    p.Distance(0.3);
    p.Row(Bush(0x2F8458), {1228}, kAcross, 13, 46);
    p.Distance(0.05);
    p.Water(1230, 0x1F9C88);
    p.Place(Sailboat(0xD9503C), {770, 1320}, 150);
    p.Distance(0);
    p.Hill({1790, 50, 40, 1050}, 0x1A6248);
    p.Row(Bamboo(0x27794A), {1760}, {-20, 170}, 3, 800);
    p.Place(Bamboo(0x27794A), {1040, 1800}, -700);
    p.Place(Bamboo(0x1F6A46), {970, 1800}, -520);
    p.Fireflies();
}

void Glacier(Painter& p) {
    p.Sky(0x2A9AC0);
    p.Aurora();
    p.Distance(0.6);
    p.Mountains({{{560, 960}, 1.6, 70}, {{980, 900}, 1.4, 100}, {{120, 890}, 1.4, 100}}, 1130, 0x7FA6D4);
    p.Distance(0.05);
    p.Water(1120, 0x15689F);
    // The icebergs float in the sea, so they come after the water, though the first of them counts
    // as farther away than the water does.
    p.Distance(0.3);
    p.Place(Iceberg(), {610, 1160}, -80);
    p.Distance(0.08);
    p.Place(Iceberg(), {230, 1260}, 290);
    p.Place(Iceberg(), {920, 1290}, -170);
    p.Fill({Oval({620, 1440}, 80, 13), Oval({150, 1540}, 110, 17), Oval({430, 1610}, 60, 11)}, 0xB5D9EE);
    p.Distance(0);
    p.Hill({1700, 80, 1000, 1900}, 0x97C0E4);
    p.Place(Penguin(), {920, 1670}, -150);
    p.Place(Penguin(), {820, 1680}, 92);
}

void BalloonValley(Painter& p) {
    p.Sky(0x5C9BE0);
    p.Distance(0.72);
    p.Hill({1090, 50, 850, 760}, 0x7C86B4);
    p.Distance(0.45);
    p.Place(Balloon(0x8A63D2, kCream), {560, 900}, 100);
    p.Place(Balloon(0x2DB273, kCream), {420, 1030}, 64);
    p.Hill({1200, 50, 200, 950}, 0x5FA07A);
    p.Distance(0.22);
    Woods(p, {1330, 46, 820}, 0x94B455, Cypress(0x37794F), 9, 90);
    p.Distance(0.1);
    p.Hill({1480, 40, 250}, 0x5FA24F);
    // Here the trail is a river: nothing but the blue sets it apart from a path.
    p.Trail({420, 1462}, 2040, 0x62B4DC);
    p.Place(Balloon(0xF0604A, 0xFFE2A8), {850, 1130}, 340);
    p.Place(Balloon(0x2F8FD8, 0xFFD04A), {210, 1100}, 220);
    p.Distance(0);
    p.Row(RoundTree(0x2C8050), {1760}, {-30, 220}, 2, 290);
    p.Row(RoundTree(0x2C8050), {1800}, {880, 1110}, 2, 270);
}

void Waterfall(Painter& p) {
    p.Sky(0x22A8B0);
    p.Rainbow({600, 1080}, 540);
    p.Distance(0.6);
    Woods(p, {980, 40, 200, 800}, 0x2F8A70, Palm(0x2F8A70), 7, 100);
    p.Distance(0.25);
    p.Fill({Box({-20, 1000}, {1100, 1420})}, 0x5C7A7C);
    // The fall starts 10 units above the rock wall and is painted wider than it will look. The
    // cliffs that follow overlap both of its edges, so the gap between them shapes the water.
    p.Fill({Box({380, 990}, {700, 1420}, 20)}, 0x86D4EA);
    // Each x gives a long streak and, 30 units to its right, a shorter one. The long ones start
    // lower towards the right: at about 1002 for x 410 and at 1040 for x 640. As x is a double,
    // the division keeps its fraction.
    for (const double x : {410, 480, 560, 640}) {
        p.Fill({Box({x, 1000 + (x - 400) / 6}, {x + 12, 1400}, 6), Box({x + 30, 992}, {x + 38, 1220}, 4)},
               Colour(0xFFFFFF).Faded(0.6));
    }
    p.Distance(0.14);
    p.Fill({{{{-40, 920}, {370, 960}, {410, 1150}, {390, 1240}, {430, 1430}, {-40, 1430}}, 30},
            {{{1120, 930}, {710, 975}, {680, 1120}, {700, 1260}, {660, 1430}, {1120, 1430}}, 30}},
           0x66807A);
    p.Fill({Leaf({300, 1020}, {330, 1400}, 60, 10), Leaf({120, 1040}, {90, 1380}, 50, 8),
            Leaf({790, 1040}, {770, 1400}, 56, -8), Leaf({960, 1020}, {990, 1340}, 44, 6)},
           0x536C6E);
    p.Row(Bush(0x32955A), {960, 22, 0, 1080}, {-30, 380}, 5, 70);
    p.Row(Bush(0x32955A), {965, 22, 0, 1080}, {710, 1110}, 5, 70);
    p.Distance(0.05);
    // The pool covers the lower ends of the fall and the cliffs, which reach down to 1420 and
    // 1430. The nearly white bushes after it are the spray and span the same 380 to 700 as the
    // fall.
    p.Water(1400, 0x14A0A0);
    p.Row(Bush(0xE4F7FA), {1395}, {380, 700}, 5, 44);
    p.Distance(0);
    p.Row(Bush(0x247F50), {1400}, kLeft, 3, 90);
    p.Row(Bush(0x247F50), {1400}, kRight, 3, 90);
    Glade(p, {1790, 50, 40, 1050}, 0x14593F, Fern(0x1F8550), 2, 300);
    p.Fireflies();
}

void Harbour(Painter& p) {
    constexpr Colour kWalls[] = {0xF4C35A, 0xEE8B72, 0xF7EBD6, 0x7FC2C4, 0xE9A3B0};
    p.Sky(0x2F8AE0);
    p.Birds({640, 700});
    p.Distance(0.68);
    p.Fill({Island({380, 1400}, 1152, 170)}, 0x4F86A0);
    p.Distance(0.05);
    p.Water(1150, 0x1677B4);
    p.Distance(0.22);
    // The island begins far outside the picture, which puts its highest point near x -68. What
    // remains in view is a slope that falls towards the right.
    p.Fill({Island({-620, 760}, 1330, 520)}, 0x4C9660);
    p.Row(Cypress(0x2F6B4A), {930, 70, 0, 900}, {20, 300}, 4, 130);
    size_t house = 0;
    // Three terraces of 4, 5 and 6 houses, painted from the top down so that the lower ones
    // overlap those behind. Each is 110 units lower and 0.07 nearer than the last, and the middle
    // one is shifted by 30.
    for (int terrace = 0; terrace < 3; ++terrace) {
        p.Distance(0.18 - terrace * 0.07);
        // The count runs on across the terraces in steps of 2. As 5 is odd, the wall colours come
        // in the order 0, 2, 4, 1, 3 before one repeats, and the heights go 140, 168, 154, so
        // neighbours in a row differ in both.
        for (int plot = 0; plot < 4 + terrace; ++plot, house += 2) {
            const Point foot = {30.0 + plot * 92 + terrace % 2 * 30,
                                1050.0 + terrace * 110 + plot * (10 - terrace * 4)};
            p.Place(TownHouse(kWalls[house % std::size(kWalls)]), foot, 140 + house % 3 * 14.0);
        }
    }
    p.Fill({Box({-20, 1300}, {880, 1350}, 8)}, 0x9C8878);
    p.Place(Lighthouse(), {820, 1292}, 170);
    p.Distance(0);
    p.Place(Sailboat(0xF4694B), {930, 1590}, 200);
    p.Place(Sailboat(0xFFC43A), {160, 1720}, -240);
}

void Volcano(Painter& p) {
    p.Sky(0x7A6FC0);
    p.Distance(0.4);
    // The puffs of smoke go into one Fill, because overlapping shapes in one path merge and share
    // a single opacity. Filled one by one, they would show a denser patch wherever two overlap.
    p.Fill(
        {Disc({520, 770}, 44), Disc({555, 705}, 60), Disc({620, 640}, 74), Disc({720, 610}, 62), Disc({800, 600}, 40)},
        Colour(0xE8DCE6).Faded(0.55));
    p.Distance(0.68);
    p.Mountains({{{60, 980}, 1.4}, {{1010, 960}, 1.3}}, 1260, 0x6A5C90);
    p.Distance(0.24);
    // The doubled corners at {440, 810} and {600, 810} keep the rim of the crater sharp, while the
    // single one between them makes a soft dip and the flanks curve.
    p.Fill({{{{-120, 1330},
              {-120, 1330},
              {290, 1100},
              {440, 810},
              {440, 810},
              {520, 828},
              {600, 810},
              {600, 810},
              {760, 1100},
              {1200, 1330},
              {1200, 1330}},
             kSmooth}},
           0x66506E);
    // The shaded side repeats the corners of the right flank from the rim downwards, so both
    // curves coincide there. Change them together with the cone.
    p.Fill({{{{560, 819}, {600, 810}, {600, 810}, {760, 1100}, {1200, 1330}, {700, 1330}, {590, 1080}}, kSmooth}},
           0x503F62);
    p.Glow({Oval({520, 818}, 78, 14), Leaf({480, 815}, {400, 1080}, 24, -16), Leaf({525, 815}, {535, 970}, 26, 8),
            Leaf({565, 815}, {670, 1130}, 20, 20)},
           0xFF7F45);
    // The bright core is smaller than the glowing oval below it, so a rim of the first colour
    // stays visible around it.
    p.Glow({Oval({520, 816}, 48, 7)}, 0xFFD060);
    p.Distance(0.2);
    Woods(p, {1270, 26, 100, 900}, 0x379468, Palm(0x2A8A58), 11, 110);
    p.Distance(0.16);
    Woods(p, {1440, 36, 850}, 0x21744F, Bush(0x21744F), 9, 70);
    p.Distance(0);
    Glade(p, {1740, 36, 100}, 0x15573F, Fern(0x1C7A4C), 2, 210);
    p.Place(Palm(0x1A7048), {60, 1730}, 520);
    p.Place(Palm(0x1A7048), {1030, 1740}, -440);
    p.Fireflies();
}

void Highlands(Painter& p) {
    p.Sky(0x5A84B8);
    p.Birds({420, 690});
    p.Distance(0.66);
    p.Mountains({{{1000, 900}, 1.5}, {{560, 870}, 1.5}}, 1220, 0x66709F);
    p.Distance(0.42);
    p.Hill({1160, 50, 1000}, 0x5C8A70);
    p.Distance(0.1);
    p.Water(1230, 0x35749F);
    // The castle is painted before its island, whose turf is near 1031 at this x, so the lowest 54
    // units or so vanish behind the slope.
    p.Place(Castle(), {270, 1085}, 290);
    p.Fill({Island({-260, 900}, 1330, 290)}, 0x5A9558);
    p.Place(Rock(0x85889A), {520, 1300}, 60);
    p.Row(Pine(0x2C6A52), {1270}, {20, 220}, 3, 130);
    p.Distance(0.08);
    p.Hill({1530, 60, 1000, 1600}, 0x477F55);
    p.Row(Bush(0x9A62B0), {1550, 60, 1000, 1600}, {700, 1100}, 4, 50);
    p.Distance(0);
    Glade(p, {1740, 40, 100}, 0x2F6049, Bush(0x8650A2), 3, 84);
    p.Fireflies();
}

void Summit(Painter& p) {
    p.Sky(0x3458D0);
    p.Aurora();
    p.Distance(0.9);
    p.CloudBank(1120, 60);
    p.Distance(0.5);
    p.Mountains({{{900, 900}, 0.8, 130}, {{620, 1000}, 0.9, 80}}, 1330, 0x5C70B0);
    p.Distance(0.6);
    p.CloudBank(1290, 85);
    p.Distance(0.16);
    p.Mountains({{{290, 760}, 0.66, 280}}, 1560, 0x56659F);
    // The pole ends 6 units below the peak at {290, 760}, so it stands in the rock, and the
    // pennant overlaps it by 1 unit to leave no seam. Both depend on the mountain painted just
    // before.
    p.Fill({Box({288, 690}, {293, 766}), {{{292, 690}, {346, 708}, {292, 726}}}}, 0xE8503F);
    p.Distance(0.3);
    p.CloudBank(1510, 115);
    p.Distance(0);
    p.CloudBank(1760, 150);
}

// The seasons below fill this by position, so a new field belongs at the end, with a default, or
// each of them has to change.
struct Season {
    Colour grass;
    Prop tree;
    Prop undergrowth;
    double snow;  ///< On the mountains.
    double undergrowthHeight = 100;
};

/// One cottage garden, which the events show at different times of the year.
void Garden(Painter& p, const Season& season) {
    p.Sky(0x3A94E0);
    p.Distance(0.66);
    p.Mountains({{{880, 880}, 1.3, season.snow}, {{300, 820}, 1.3, season.snow}}, 1220, 0x6484BE);
    p.Distance(0.42);
    Woods(p, {1160, 40, 150}, season.grass, season.tree, 9, 80);
    p.Distance(0.18);
    p.Hill({1300, 44, 800}, season.grass);
    p.Place(House(kCream, kRoofRed), {770, 1268}, 120);
    p.Place(season.tree, {950, 1290}, 200);
    p.Distance(0.08);
    // The nearer hills mix more blue into the same grass, each starting from the season's own
    // colour and not from the previous mix. Summer's 58B04A becomes 50A253 here and 46915E at
    // 0.32.
    p.Hill({1490, 46, 150, 1500}, season.grass.Mix(0x1F4F8A, 0.14));
    p.Place(season.tree, {160, 1480}, 450);
    p.Distance(0);
    p.Hill({1710, 40, 950}, season.grass.Mix(0x1F4F8A, 0.32));
    p.Scatter({season.undergrowth}, {1750, 1910}, 12, season.undergrowthHeight);
}

void Spring(Painter& p) {
    Garden(p, {0x72BC5C, FruitTree(0xF7A8C4, kCream), Flower(kCream), 70});
    p.Flurry(0xFFCFE0, 30);
}

void Summer(Painter& p) {
    Garden(p, {0x58B04A, RoundTree(0x2E9448), Flower(0xF4694B), 0});
}

void Autumn(Painter& p) {
    Garden(p, {0xCB9040, RoundTree(0xE2622E), Fern(0xB5522C), 0});
    p.Flurry(0xF5A13A, 30);
}

void Winter(Painter& p) {
    // The 170 is the snow on the mountains and the 44 the height of the bushes, which would
    // otherwise be 100.
    Garden(p, {0xB9D3F3, SnowyPine(), Bush(0xA9C4EA), 170, 44});
    p.Flurry(0xFFFFFF, 60);
}

void Orchard(Painter& p) {
    Garden(p, {0x3FA068, FruitTree(0x2A8A58, 0xF4694B), Fern(0x2A8A58), 0});
}

void ButterflyField(Painter& p) {
    p.Sky(0x6A62D0);
    p.Distance(0.7);
    p.Hill({1040, 60, 850, 900}, 0x6A70B8);
    p.Distance(0.45);
    Woods(p, {1180, 44, 200}, 0x3F8F8C, RoundTree(0x3F8F8C), 8, 90);
    p.Distance(0.2);
    Glade(p, {1370, 40, 880}, 0x35947A, RoundTree(0xC890DC), 2, 230);
    p.Distance(0);
    p.Hill({1610, 40, 200}, 0x237562);
    p.Scatter({Flower(kCream), Flower(0xF78FB8), Flower(0xB49AF5)}, {1650, 1920}, 27, 130);
    p.Place(Butterfly(0xFFC43A), {170, 1540}, 74);
    p.Place(Butterfly(0x7FD4FF), {930, 1080}, -62);
    p.Place(Butterfly(0xFF9A7A), {900, 1600}, -56);
}

constexpr Colour kCoral = 0xF0603F;
constexpr Colour kRose = 0xE04F7F;
constexpr Colour kTeal = 0x12968F;
constexpr Colour kBlue = 0x2F80DC;
constexpr Colour kViolet = 0x8A5CD8;
constexpr Colour kGreen = 0x1F9C60;
constexpr Colour kAmber = 0xDB7114;

// The stem becomes part of file names, so it must be unique and can differ from the name on the
// map and from the function.
const World kWorlds[] = {
    {"Pinewood", "forest", Forest, kCoral, kCoral},
    {"Beacon Point", "coast", Coast, kCoral, kRose},
    {"Tulip Fields", "meadow", Meadow, kRose, kGreen},
    {"Golden Dunes", "desert", Desert, kTeal, kAmber},
    {"Snowdrift", "snow", Snowfield, kCoral, kBlue},
    {"Coral Lagoon", "lagoon", Lagoon, kRose, kTeal},
    {"Red Canyon", "canyon", Canyon, kTeal, kCoral},
    {"Blossom Bay", "blossom", Blossom, kRose, kRose},
    {"Savanna", "savanna", Savanna, kGreen, kAmber},
    {"Mirror Lake", "lake", Lake, kAmber, kTeal},
    {"Maple Lane", "maple", MapleWoods, kCoral, kAmber},
    {"Lavender Hills", "lavender", Lavender, kViolet, kRose},
    {"Jade River", "river", JadeRiver, kCoral, kGreen},
    {"Polar Sea", "glacier", Glacier, kViolet, kRose},
    {"Balloon Valley", "balloons", BalloonValley, kCoral, kBlue},
    {"Rainbow Falls", "waterfall", Waterfall, kRose, kGreen},
    {"Old Harbour", "harbour", Harbour, kAmber, kCoral},
    {"Ember Isle", "volcano", Volcano, kCoral, kAmber},
    {"Highlands", "highlands", Highlands, kViolet, kGreen},
    {"Cloud Summit", "summit", Summit, kRose, kAmber},
};

// Unlike a world, an event picture comes with its one light. Four of them show the same garden
// through different seasons, and so does the orchard.
const EventPicture kEventPictures[] = {
    {"bg_daily", ButterflyField, kDawn}, {"bg_tile", Orchard, kMint},    {"bg_spring", Spring, kMorning},
    {"bg_summer", Summer, kNoon},        {"bg_autumn", Autumn, kGolden}, {"bg_winter", Winter, kMorning},
};

}  // namespace

// The span points into an array that lives as long as the program, so callers may keep it.
std::span<const World> Worlds() {
    return kWorlds;
}

std::span<const EventPicture> EventPictures() {
    return kEventPictures;
}

}  // namespace pemmle::landscapes

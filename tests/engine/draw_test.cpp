// Drawing, checked on the pixels that come out.
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "engine/draw/canvas.h"
#include "engine/draw/compositor.h"
#include "engine/draw/fonts.h"
#include "engine/draw/renderer.h"
#include "engine/draw/shape.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_cache.h"
#include "engine/draw/text.h"
#include "engine/draw/text_layout.h"
#include "engine/draw/workers.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace pemmle {
namespace {

constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kBlue = 0xFF0000FF;
constexpr Pixel kBlack = 0xFF000000;
constexpr Pixel kGreen = 0xFF00FF00;

/// Each pixel's colour says where it lies in the whole picture: its column in blue, its row above that.
Pixel ColourAt(int x, int y) {
    return 0xFF000000 | static_cast<Pixel>(y & 0xFFFF) << 8 | static_cast<Pixel>(x);
}

/// A picture of that size painted in `ColourAt`, whole or a part at a time, which notes each part it is asked for.
std::shared_ptr<Sprite> PlacePicture(Vec2 size, std::vector<PixelRect>& asked) {
    auto paint = [](const PixelRect& part) {
        Bitmap bitmap(part.Width(), part.Height());
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) bitmap.Row(y)[x] = ColourAt(part.left + x, part.top + y);
        }
        return bitmap;
    };
    return std::make_shared<Sprite>(
        "", size,
        [&asked, paint](int width, int height) {
            asked.push_back({0, 0, width, height});
            return paint({0, 0, width, height});
        },
        [&asked, paint](int, int, const PixelRect& part) {
            asked.push_back(part);
            return paint(part);
        });
}

/// A black canvas of 200 x 200 pixels, one for each unit.
class Drawing : public EngineTest {
protected:
    Drawing() { Screen::SetSize({200, 200}); }

    SceneObject& Show(std::string_view content) {
        if (root) DestroyNow(root);
        root = Build(
            fmt::format(R"(<object><Canvas referenceSize="200 200"/><Image color="black"/>{}</object>)", content));
        renderer.Draw();
        return *root;
    }

    Pixel At(Vec2 point) const { return renderer.Frame().Row(RoundToInt(100 - point.y))[RoundToInt(100 + point.x)]; }

    /// The box around everything that is not black.
    PixelRect Ink() const {
        PixelRect ink{200, 200, 0, 0};
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (renderer.Frame().Row(y)[x] != kBlack) ink = ink.Union({x, y, x + 1, y + 1});
            }
        }
        return ink;
    }

    Renderer renderer;
    Ref<SceneObject> root;
};

TEST_F(Drawing, GraphicsCoverWhatTheyShouldAndNoMore) {
    struct Case {
        const char* components;
        Vec2 inside;
        Vec2 outside;
    };
    const Case cases[] = {
        {R"(<Shape color="#FF0000" round="true"/>)", {47, 0}, {40, 40}},
        {R"(<Shape color="#FF0000" round="true" hollow="true" border="10"/>)", {45, 0}, {35, 0}},
        {R"(<Shape color="#FF0000" radius="10" fill="Right" fillAmount="0.3"/>)", {-25, 0}, {-15, 0}},
        {R"(<Image color="#FF0000" fill="Up" fillAmount="0.25"/>)", {0, -30}, {0, -20}},
        {R"(<Image color="#FF0000" fill="Clockwise" fillAmount="0.25"/>)", {20, 20}, {20, -20}},
        {R"(<Image color="#FF0000" fill="Clockwise" fillAmount="0.75"/>)", {-20, -20}, {-20, 20}},
        {R"(<ClipMask round="true"/><object size="200"><Image color="#FF0000"/></object>)", {0, 45}, {42, 42}},
        {R"(<Line color="#FF0000" width="20" points="-40 0, 40 0, 40 40"/>)", {45, -5}, {49, -10}},
        {R"(<Line color="#FF0000" width="10" dash="10" gap="30" points="-40 0, 40 0"/>)", {5, 0}, {-15, 0}},
        {R"(<Mesh color="#FF0000" vertices="0 0, 50 0, 0 50" triangles="0, 1, 2"/>)", {10, 10}, {30, 30}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.components);
        Show(fmt::format(R"(<object size="100">{}</object>)", each.components));
        EXPECT_EQ(At(each.inside), kRed);
        EXPECT_EQ(At(each.outside), kBlack);
    }
}

TEST_F(Drawing, NestedCanvasLiftsItsSubtreeUntilItIsRemoved) {
    Show(R"(<object name="Under" size="50"><Image color="#FF0000"/></object>
            <object size="50"><Image color="#0000FF"/></object>)");
    Canvas& lift = root->Find("Under")->Add<Canvas>();
    lift.sortingOrder = 1;
    renderer.Draw();
    EXPECT_EQ(At({}), kRed);
    EXPECT_EQ(root->Find("Under")->Size(), Vec2(50, 50));

    Destroy(lift);
    renderer.Draw();
    EXPECT_EQ(At({}), kBlue);
}

TEST_F(Drawing, RootCanvasFollowsTheWindow) {
    Show("");
    Screen::SetSize({400, 600});
    renderer.Draw();
    EXPECT_EQ(root->Size(), Vec2(200, 300));
    EXPECT_THAT(renderer.Frame().pixels, testing::Each(kBlack));
}

TEST_F(Drawing, RepaintingOnlyWhatChangedGivesTheSamePictureAsRepaintingAll) {
    Show(
        R"(<object repeat="4" size="60 40"><Shape color="coral/0.7" radius="12" lip="4"/><Text text="A$i" size="20"/></object>
            <object repeat="2" size="40"><Image sprite="emoji:💡"/></object>
            <object><Line color="blue/0.5" points="-30 0, 10 20, 30 -20"/></object>)");
    EXPECT_TRUE(renderer.Draw().empty());
    // Painted in place too, as into a window whose rows lie farther apart than they are wide.
    constexpr int kStride = 210;
    std::vector<Pixel> window(kStride * 200, kRed);
    const PixelRows inWindow(window.data(), 200, 200, kStride);
    Renderer inPlace;
    EXPECT_EQ(inPlace.DrawInto(inWindow, false), std::vector{inWindow.Bounds()}) << "new pixels are painted whole";
    EXPECT_TRUE(inPlace.DrawInto(inWindow, false).empty());

    for (int step = 0; step < 60; ++step) {
        SceneObject& object = root->Child(step * 5 % root->ChildCount());
        object.SetAnchoredPosition(Direction(step * 47.0f) * (step * 1.7f));
        if (step % 3 == 0) object.MoveToFront();
        if (step % 4 == 0) object.SetRotation(step * 15.0f);
        if (step % 5 == 0) object.SetScale(0.5f + step / 40.0f);
        object.SetActive(step % 6 != 0);
        renderer.Draw();
        renderer.Draw();  // what changed size turns sharp
        Renderer fresh;
        fresh.Draw();
        ASSERT_TRUE(renderer.Frame().pixels == fresh.Frame().pixels) << "step " << step;
        inPlace.DrawInto(inWindow, false);
        inPlace.DrawInto(inWindow, false);
        for (int y = 0; y < 200; ++y) {
            ASSERT_TRUE(std::equal(fresh.Frame().Row(y), fresh.Frame().Row(y) + 200, inWindow.Row(y))) << "row " << y;
            ASSERT_EQ(inWindow.Row(y)[200], kRed) << "nothing is painted between the rows";
        }
    }
    EXPECT_EQ(inPlace.DrawInto(inWindow, true), std::vector{inWindow.Bounds()});
}

TEST_F(Drawing, AClockThatTicksRepaintsOnlyItsOwnBoxAndWhatAWindowHidesWholeIsNotDrawn) {
    SceneObject& screen = Show(R"(<object size="160 160"><Image color="blue"/></object>
        <object name="Clock" pos="0 60" size="80 30"><Text text="00:10" size="20"/></object>)");
    EXPECT_TRUE(renderer.Draw().empty());
    Ref<SceneObject> clock = screen.Find("Clock");
    clock->Get<Text>()->SetText("00:09");
    const std::vector<PixelRect> areas = renderer.Draw();
    ASSERT_FALSE(areas.empty());
    const PixelRect box{59, 24, 141, 56};  // around the clock's 80 x 30, a pixel more for smooth edges
    for (const PixelRect& area : areas) EXPECT_EQ(area.Intersection(box), area);

    const Pixel backing = At({0, -40});
    auto inked = [&] {
        int count = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) count += renderer.Frame().Row(y)[x] != backing;
        }
        return count;
    };
    ASSERT_GT(inked(), 0);
    clock->SetCover(Cover::Whole);
    renderer.Draw();
    EXPECT_EQ(inked(), 0);
}

// The compositor takes short cuts across the middle of a box; a pixel must come out as it does when painted alone.
TEST(Compositor, BoxesPaintEachPixelAsItWouldAlone) {
    struct Case {
        BoxStyle style;
        Affine toPixels;
        Rect rect;
    };
    const Affine even{.xAxis = {2, 0}, .yAxis = {0, -2}, .origin = {60.3f, 50.7f}};
    const Affine uneven{.xAxis = {1.5f, 0}, .yAxis = {0, -3.25f}, .origin = {59.6f, 50.2f}};
    const Affine mirrored{.xAxis = {-2, 0}, .yAxis = {0, 2}, .origin = {60, 50}};
    const Affine turned{.xAxis = {1.7f, 1}, .yAxis = {1, -1.7f}, .origin = {60, 50}};
    const Case cases[] = {
        {{.radius = 6, .lip = 2}, even, {{-20, -12}, {20, 12}}},
        {{.radius = 8, .border = 1.5f, .borderColor = Colors::kInk}, even, {{-24.3f, -10}, {25, 11.6f}}},
        {{.radius = 5, .lip = 1.5f, .softness = 4}, uneven, {{-30, -8}, {28, 9}}},
        {{.radius = 40, .border = 2, .borderColor = Colors::kGold}, uneven, {{-20, -12}, {20, 12}}},
        {{.radius = 4, .lip = 3}, mirrored, {{-22, -20}, {22, 20}}},
        {{.radius = 3}, turned, {{-15, -15}, {15, 15}}},
        {{.softness = 9}, even, {{-18, -5}, {18, 5}}},
    };
    for (const Case& each : cases) {
        DrawCommand box{.toPixels = each.toPixels,
                        .rect = each.rect,
                        .color = Colors::kCoral.WithAlpha(0.8f),
                        .what = BoxCommand{each.style}};
        box.bounds = PixelRect::Around(each.toPixels.Bounds(each.rect)).Intersection({0, 0, 120, 100});
        Bitmap whole(120, 100), alone(120, 100);
        Composite(box, whole.Bounds(), whole);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 120; ++x) Composite(box, {x, y, x + 1, y + 1}, alone);
        }
        EXPECT_TRUE(whole.pixels == alone.pixels) << "radius " << each.style.radius << ", lip " << each.style.lip;
        EXPECT_NE(whole.Row(50)[60], 0u);
    }
}

/// Coverage that changes from pixel to pixel, and the white it stands for.
std::pair<Bitmap, Bitmap> CoverageAndWhite(int width, int height) {
    Bitmap coverage = Bitmap::Coverage(width, height);
    Bitmap white(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto amount = static_cast<std::uint8_t>(x * 37 + y * 11 + x * y);
            coverage.CoverageRow(y)[x] = amount;
            white.Row(y)[x] = amount * 0x01010101u;
        }
    }
    return {coverage, white};
}

/// The bitmap drawn over a triangle of three colours, in a frame of 120 x 100 pixels.
Bitmap OnAMesh(const Bitmap& bitmap) {
    const Vertex corners[] = {
        {{40, 30}, {0, 0}, Colors::kCoral}, {{90, 40}, {1, 0}, Colors::kGold}, {{60, 80}, {0.5f, 1}, Colors::kBlue}};
    DrawCommand mesh{.bounds = {0, 0, 120, 100},
                     .color = Colors::kWhite,
                     .bitmap = std::make_shared<Bitmap>(bitmap),
                     .what = MeshCommand{{std::begin(corners), std::end(corners)}, {0, 1, 2}}};
    Bitmap frame(120, 100);
    Composite(mesh, frame.Bounds(), frame);
    return frame;
}

// Text is held as coverage alone; drawn in any way, it must come out as the white bitmap that it stands for would.
TEST(Compositor, CoverageIsDrawnAsTheWhiteItStandsFor) {
    struct Case {
        const char* name;
        Affine toPixels;
        bool snapped;
        Color tint;
    };
    const Case cases[] = {
        {"copied", {.xAxis = {1, 0}, .yAxis = {0, -1}, .origin = {60, 50}}, true, Colors::kCoral.WithAlpha(0.8f)},
        {"copied white", {.xAxis = {1, 0}, .yAxis = {0, -1}, .origin = {61, 49}}, true, Colors::kWhite},
        {"scaled", {.xAxis = {1.7f, 0}, .yAxis = {0, -1.3f}, .origin = {60.4f, 50.2f}}, false, Colors::kInk},
        {"turned", {.xAxis = {1.2f, 0.7f}, .yAxis = {0.7f, -1.2f}, .origin = {60, 50}}, false, Colors::kGold},
    };
    const auto [coverage, white] = CoverageAndWhite(41, 23);
    const Rect rect{{-20.5f, -11.5f}, {20.5f, 11.5f}};
    for (const Case& each : cases) {
        Bitmap frames[2];
        for (int i = 0; i < 2; ++i) {
            DrawCommand sprite{.toPixels = each.toPixels,
                               .rect = rect,
                               .color = each.tint,
                               .bitmap = std::make_shared<Bitmap>(i == 0 ? coverage : white),
                               .what = SpriteCommand{.part = Painter::kWhole, .snapped = each.snapped}};
            sprite.bounds = PixelRect::Around(each.toPixels.Bounds(rect)).Intersection({0, 0, 120, 100});
            frames[i] = Bitmap(120, 100);
            std::ranges::fill(frames[i].pixels, 0xFF3C8CE7);
            Composite(sprite, frames[i].Bounds(), frames[i]);
        }
        EXPECT_TRUE(frames[0].pixels == frames[1].pixels) << each.name;
        EXPECT_NE(frames[0].Row(50)[62], 0xFF3C8CE7) << each.name << ": something is drawn";
    }

    EXPECT_TRUE(OnAMesh(coverage).pixels == OnAMesh(white).pixels);
}

TEST(Bitmaps, CoverageIsCutAndResizedAsItsWhiteIs) {
    const auto [coverage, white] = CoverageAndWhite(30, 20);
    auto sameAs = [](const Bitmap& amounts, const Bitmap& colours) {
        std::vector<Pixel> expanded;
        for (std::uint8_t amount : amounts.coverage) expanded.push_back(amount * 0x01010101u);
        return amounts.IsCoverage() && amounts.width == colours.width && amounts.height == colours.height &&
               expanded == colours.pixels;
    };
    EXPECT_TRUE(sameAs(coverage.Resized(17, 45), white.Resized(17, 45)));
    EXPECT_TRUE(sameAs(coverage.Resized(30, 20), white));
    EXPECT_TRUE(sameAs(coverage.Cropped({3, 4, 25, 9}), white.Cropped({3, 4, 25, 9})));
    Bitmap canvas = Bitmap::Coverage(40, 30);
    Bitmap whiteCanvas(40, 30);
    canvas.Paste(coverage, 5, 6);
    whiteCanvas.Paste(white, 5, 6);
    EXPECT_TRUE(sameAs(canvas, whiteCanvas));
    EXPECT_EQ(coverage.Bytes() * 4, white.Bytes());
    EXPECT_THROW(whiteCanvas.Paste(coverage, 0, 0), std::invalid_argument);
}

/// Rows of each kind that packing meets: one colour across, bands of colours, runs of one pixel, and a gradient across
/// that runs would hold in more room than its pixels.
Bitmap RowsOfEveryKind(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel shades[] = {0xFF3C8CE7, ColourAt(x / 7, y), ColourAt(x / (1 + y % 3), y), ColourAt(x, y)};
            picture.Row(y)[x] = shades[y % 4];
        }
    }
    return picture;
}

TEST(Bitmaps, APackedBitmapHoldsEveryPixelAndReadsAnyPartOfARow) {
    const Bitmap plain = RowsOfEveryKind(53, 17);
    const Bitmap packed = plain.Packed();
    ASSERT_TRUE(packed.IsPacked());
    EXPECT_TRUE(packed.pixels.empty());
    EXPECT_TRUE(packed.Unpacked().pixels == plain.pixels);
    for (const auto& [left, right] : {std::pair{0, 53}, {0, 1}, {52, 53}, {6, 8}, {7, 7}, {13, 41}}) {
        for (int y = 0; y < plain.height; ++y) {
            std::vector<Pixel> row(right - left);
            packed.ReadRow(y, left, right, row.data());
            ASSERT_TRUE(std::ranges::equal(row, std::span(plain.Row(y) + left, plain.Row(y) + right)))
                << "row " << y << " from " << left << " to " << right;
        }
    }
    EXPECT_TRUE(packed.Cropped({5, 2, 40, 15}).pixels == plain.Cropped({5, 2, 40, 15}).pixels);
    EXPECT_TRUE(packed.Resized(20, 31).pixels == plain.Resized(20, 31).pixels);
    const Bitmap bands =
        Bitmap::Stacked({plain.Cropped({0, 0, 53, 6}).Packed(), plain.Cropped({0, 6, 53, 17}).Packed()});
    EXPECT_TRUE(bands.Unpacked().pixels == plain.pixels);
    EXPECT_THROW(Bitmap(60, 20).Paste(packed, 0, 0), std::invalid_argument);

    Bitmap flat(1000, 100);
    std::ranges::fill(flat.pixels, 0xFF3C8CE7);
    EXPECT_LT(flat.Packed().Bytes() * 100, flat.Bytes()) << "a row of one colour takes a run";
    EXPECT_LE(plain.Packed().Bytes(), plain.Bytes() + (plain.height + 1) * sizeof(Pixel))
        << "rows that do not pack are kept as they are";
}

// However it is drawn, a packed bitmap must come out as its pixels would.
TEST(Compositor, APackedBitmapIsDrawnAsItsPixelsAre) {
    const Affine cases[] = {
        {.xAxis = {1, 0}, .yAxis = {0, -1}, .origin = {60, 50}},
        {.xAxis = {1.7f, 0}, .yAxis = {0, -1.3f}, .origin = {60.4f, 50.2f}},
        {.xAxis = {0.6f, 0}, .yAxis = {0, -0.45f}, .origin = {60, 50}},
        {.xAxis = {1.2f, 0.7f}, .yAxis = {0.7f, -1.2f}, .origin = {60, 50}},
    };
    const Bitmap plain = RowsOfEveryKind(41, 23);
    const Rect rect{{-20.5f, -11.5f}, {20.5f, 11.5f}};
    for (const Affine& toPixels : cases) {
        const bool snapped = toPixels.xAxis == Vec2{1, 0};
        Bitmap frames[2];
        for (int i = 0; i < 2; ++i) {
            DrawCommand sprite{.toPixels = toPixels,
                               .rect = rect,
                               .color = Colors::kWhite.WithAlpha(0.9f),
                               .bitmap = std::make_shared<Bitmap>(i == 0 ? plain : plain.Packed()),
                               .what = SpriteCommand{.part = {{0.1f, 0.2f}, {0.9f, 1}}, .snapped = snapped}};
            sprite.bounds = PixelRect::Around(toPixels.Bounds(rect)).Intersection({0, 0, 120, 100});
            frames[i] = Bitmap(120, 100);
            std::ranges::fill(frames[i].pixels, kBlack);
            Composite(sprite, frames[i].Bounds(), frames[i]);
        }
        EXPECT_TRUE(frames[0].pixels == frames[1].pixels) << toPixels.xAxis.x << ", " << toPixels.xAxis.y;
        EXPECT_NE(frames[0].Row(50)[62], kBlack) << "something is drawn";
    }

    EXPECT_TRUE(OnAMesh(plain.Packed()).pixels == OnAMesh(plain).pixels);
}

// A turned picture crosses a row of its own every pixel or two, so a packed one is unpacked a row at a time as it is
// drawn; it must come out as its pixels do. How long it takes is the bench's to measure, not a test's.
TEST(Compositor, ATurnedPackedBitmapIsDrawnAsItsPixelsAre) {
    Bitmap plain(2048, 128);
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) plain.Row(y)[x] = ColourAt(x / 9, y / 5);
    }
    const Affine turned{.xAxis = {0.1f, 1}, .yAxis = {1, -0.1f}, .origin = {300, 1100}};
    const Rect rect{{-1024, -64}, {1024, 64}};
    Bitmap frames[2];
    for (int i = 0; i < 2; ++i) {
        DrawCommand sprite{.toPixels = turned,
                           .rect = rect,
                           .color = Colors::kWhite,
                           .bitmap = std::make_shared<Bitmap>(i == 0 ? plain : plain.Packed()),
                           .what = SpriteCommand{.part = {{0, 0}, {1, 1}}}};
        ASSERT_EQ(sprite.bitmap->IsPacked(), i == 1);
        sprite.bounds = PixelRect::Around(turned.Bounds(rect)).Intersection({0, 0, 600, 2200});
        frames[i] = Bitmap(600, 2200);
        Composite(sprite, frames[i].Bounds(), frames[i]);
    }
    EXPECT_TRUE(frames[0].pixels == frames[1].pixels);
    EXPECT_NE(frames[0].Row(1100)[300], 0u) << "something is drawn";
}

// An upright picture is sampled along rows and columns worked out once, which must come out as the way of a turned
// one does: the same picture turned by a hair, too little to move any pixel's middle, is drawn that way.
TEST(Compositor, AnUprightPictureIsDrawnAsOneTurnedByAHair) {
    const Bitmap plain = RowsOfEveryKind(41, 23);
    Bitmap coverage = Bitmap::Coverage(41, 23);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) coverage.CoverageRow(y)[x] = static_cast<std::uint8_t>(x * 6 + y * 11);
    }
    const Bitmap bitmaps[] = {plain, plain.Packed(), coverage};
    struct Case {
        Vec2 scale;  ///< pixels a unit, across and up; negative mirrors
        Vec2 origin;
        Rect part;
    };
    const Case cases[] = {
        {{1.7f, -1.3f}, {60.4f, 50.2f}, Painter::kWhole},           {{0.6f, -0.45f}, {60, 50}, Painter::kWhole},
        {{-1.2f, -0.9f}, {59.7f, 50.6f}, Painter::kWhole},          {{1.1f, 1.4f}, {60, 49.5f}, Painter::kWhole},
        {{2.3f, -2.1f}, {61.2f, 48.9f}, {{0.1f, 0.2f}, {0.9f, 1}}},
    };
    const Rect rect{{-20.5f, -11.5f}, {20.5f, 11.5f}};
    for (const Bitmap& bitmap : bitmaps) {
        for (const Case& each : cases) {
            const Affine upright{.xAxis = {each.scale.x, 0}, .yAxis = {0, each.scale.y}, .origin = each.origin};
            Affine hair = upright;
            hair.yAxis.x = 1e-30f;
            ASSERT_NE(hair.Inverse().yAxis.x, 0) << "drawn as a turned picture";
            Bitmap frames[2];
            for (int i = 0; i < 2; ++i) {
                DrawCommand sprite{.toPixels = i == 0 ? upright : hair,
                                   .rect = rect,
                                   .color = Color::FromRgb(0xFFC43A).WithAlpha(0.8f),
                                   .bitmap = std::make_shared<Bitmap>(bitmap),
                                   .what = SpriteCommand{.part = each.part}};
                sprite.bounds = PixelRect::Around(upright.Bounds(rect)).Intersection({0, 0, 120, 100});
                frames[i] = Bitmap(120, 100);
                for (int y = 0; y < 100; ++y) std::copy_n(RowsOfEveryKind(120, 100).Row(y), 120, frames[i].Row(y));
                Composite(sprite, frames[i].Bounds(), frames[i]);
            }
            SCOPED_TRACE(fmt::format("{}, {}; {}", each.scale.x, each.scale.y,
                                     bitmap.IsCoverage() ? "coverage"
                                     : bitmap.IsPacked() ? "packed"
                                                         : "plain"));
            EXPECT_TRUE(frames[0].pixels == frames[1].pixels);
            EXPECT_NE(frames[0].Row(50)[60], RowsOfEveryKind(120, 100).Row(50)[60]) << "something is drawn";
        }
    }
}

// However far it is turned, a picture paints every pixel that lies well inside its rectangle, and none well outside.
TEST(Compositor, ATurnedPictureCoversItsRectangleAndNoMore) {
    Bitmap white(40, 20);
    std::ranges::fill(white.pixels, 0xFFFFFFFF);
    const Rect rect{{-20, -10}, {20, 10}};
    const Vec2 scale{2.5f, -1.5f};
    for (float degrees : {3.0f, 30.0f, 45.0f, 80.0f, 100.0f, 135.0f, 177.0f, 260.0f}) {
        const Affine toPixels = Affine::Of({60, 50}, degrees, scale);
        DrawCommand sprite{.toPixels = toPixels,
                           .rect = rect,
                           .color = Colors::kWhite,
                           .bitmap = std::make_shared<Bitmap>(white),
                           .what = SpriteCommand{.part = Painter::kWhole}};
        sprite.bounds = PixelRect::Around(toPixels.Bounds(rect)).Intersection({0, 0, 120, 100});
        Bitmap frame(120, 100);
        std::ranges::fill(frame.pixels, kBlack);
        Composite(sprite, frame.Bounds(), frame);
        const Affine toLocal = toPixels.Inverse();
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Vec2 local = toLocal.Point({x + 0.5f, y + 0.5f});
                // How many pixels the middle lies inside the nearest edge.
                const float inside =
                    std::min({(local.x - rect.min.x) * std::abs(scale.x), (rect.max.x - local.x) * std::abs(scale.x),
                              (local.y - rect.min.y) * std::abs(scale.y), (rect.max.y - local.y) * std::abs(scale.y)});
                if (inside > 1) ASSERT_EQ(frame.Row(y)[x], 0xFFFFFFFF) << degrees << "° at " << x << ", " << y;
                if (inside < -1) ASSERT_EQ(frame.Row(y)[x], kBlack) << degrees << "° at " << x << ", " << y;
            }
        }
    }
}

// Drawn turned, a picture's packed rows would be unpacked again in every frame, for it crosses a row every pixel or
// two: it is held as its pixels. Upright, it stays packed.
TEST(SpriteCacheTest, ATurnedPictureIsHeldAsItsPixels) {
    auto sprite = std::make_shared<Sprite>("", Vec2{100, 100}, [](int width, int height) {
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, kBlue);
        return bitmap.Packed();
    });
    const Rect rect{{-50, -50}, {50, 50}};
    SpriteCache cache;
    auto bitmapFor = [&](const Affine& toPixels) {
        std::vector commands{
            DrawCommand{.toPixels = toPixels, .rect = rect, .sprite = sprite, .what = SpriteCommand{}}};
        cache.Resolve(commands);
        return commands[0].bitmap;
    };
    const auto upright = bitmapFor(Affine::Of({150, 150}, 0, {2, -2}));
    ASSERT_TRUE(upright);
    EXPECT_TRUE(upright->IsPacked());
    const auto turned = bitmapFor(Affine::Of({150, 150}, 30, {2, -2}));
    ASSERT_TRUE(turned);
    EXPECT_FALSE(turned->IsPacked());
    EXPECT_EQ(turned->width, 200);
    EXPECT_EQ(bitmapFor(Affine::Of({150, 150}, 60, {2, -2})), turned) << "unpacked once";
}

// A glow has no edge to keep sharp. However large it is drawn, it is rasterised small, in proportion, and enlarged.
TEST_F(Drawing, ASoftPictureIsRasterisedSmallAndEnlarged) {
    std::vector<Vec2> asked;
    Image& image =
        *Show(R"(<object size="3000 1500"><Image fit="Stretch" soft="true"/></object>)").Child(0).Get<Image>();
    image.sprite = std::make_shared<Sprite>("", Vec2{10, 10}, [&](int width, int height) {
        asked.emplace_back(width, height);
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, kGreen);
        return bitmap;
    });
    renderer.Draw();
    EXPECT_THAT(asked, testing::ElementsAre(Vec2{1024, 512}));
    EXPECT_EQ(At({0, 0}), kGreen);
    EXPECT_EQ(At({-99, 99}), kGreen);
}

TEST_F(Drawing, ScalingSpriteIsRasterisedRarelyAndExactlyOnceItRests) {
    std::vector<int> widths;
    SceneObject& object = Show(R"(<object size="100"><Image/></object>)").Child(0);
    object.Get<Image>()->sprite = std::make_shared<Sprite>("", Vec2{10, 10}, [&](int width, int height) {
        widths.push_back(width);
        return Bitmap(width, height);
    });
    for (int percent = 50; percent <= 150; ++percent) {
        object.SetScale(percent / 100.0f);
        renderer.Draw();
    }
    EXPECT_LE(widths.size(), 4u);
    renderer.Draw();
    EXPECT_EQ(widths.back(), 150);
}

// A window closed and opened again finds its pictures ready. Once another scene is on its way, those that are not on
// screen go, and once it is in, those of the scene before go before the new scene's are made.
TEST_F(Drawing, PicturesOutlastTheirWindowButNotTheirScene) {
    std::weak_ptr<const Sprite> picture;
    auto showPicture = [&] {
        auto sprite = std::make_shared<Sprite>("picture", Vec2{10, 10},
                                               [](int width, int height) { return Bitmap(width, height); });
        picture = sprite;
        Show(R"(<object size="100"><Image/></object>)").Child(0).Get<Image>()->sprite = sprite;
        renderer.Draw();
    };
    showPicture();
    DestroyNow(root);
    Frames();  // which frees what was destroyed
    renderer.Draw();
    EXPECT_FALSE(picture.expired()) << "kept as a spare for a window that comes back";

    Assets::Mount("tests/engine/assets/layouts");
    Scenes::Load("SAMPLE");
    renderer.Draw();
    EXPECT_TRUE(picture.expired()) << "not kept while the next scene loads";

    showPicture();
    Frames(2);
    ASSERT_EQ(Scenes::ActiveName(), "Sample");
    renderer.Draw();
    EXPECT_TRUE(picture.expired());
}

// A named picture that leaves the screen is kept, for its screen may come back; a sprite without a name that nobody
// holds, such as the text of a clock that ticked on, cannot come back.
TEST_F(Drawing, TheBitmapsOfASpriteThatCannotBeDrawnAgainGo) {
    Image& image = *Show(R"(<object size="40"><Image/></object>)").GetInChildren<Image>();
    auto blank = [](int width, int height) { return Bitmap(width, height); };
    std::weak_ptr<const Sprite> unnamed = image.sprite = std::make_shared<Sprite>("", Vec2{10, 10}, blank);
    renderer.Draw();
    std::weak_ptr<const Sprite> named = image.sprite = std::make_shared<Sprite>("flag", Vec2{10, 10}, blank);
    renderer.Draw();
    image.sprite = nullptr;
    renderer.Draw();
    renderer.Draw();
    EXPECT_TRUE(unnamed.expired());
    EXPECT_FALSE(named.expired()) << "kept with its bitmap among the spare ones";
}

// A landscape behind a card: only a strip of it is shown, so only that is rasterised, and it lands where it belongs.
TEST_F(Drawing, ALargePictureCutToAStripIsRasterisedAsTheStripAlone) {
    std::vector<PixelRect> asked;
    auto sprite = PlacePicture({200, 800}, asked);
    // Filled half way up, the strip is off the picture's middle.
    Show(R"(<object size="200 40" pos="0 30"><Image fit="Cover" fill="Up" fillAmount="0.5"/></object>)")
        .Child(0)
        .Get<Image>()
        ->sprite = sprite;
    renderer.Draw();

    ASSERT_FALSE(asked.empty());
    EXPECT_LE(asked.back().Height(), 100) << "of 800 rows";
    for (int y = 70; y < 90; ++y) {
        for (int x = 0; x < 200; x += 7) {
            ASSERT_EQ(renderer.Frame().Row(y)[x], ColourAt(x, y + 330)) << x << ", " << y;
        }
    }
    EXPECT_EQ(renderer.Frame().Row(69)[100], kBlack);
    EXPECT_EQ(renderer.Frame().Row(90)[100], kBlack);
}

TEST_F(Drawing, PicturesFromBytesAreDecodedAndBadOnesRefused) {
    Show(R"(<object size="100 200" pos="-50 0"><Image color="#FF0000"/></object>)");
    std::filesystem::path file = std::filesystem::path(testing::TempDir()) / fmt::format("pemmle-{}.png", getpid());
    SaveScreenshot(file);
    std::string png = AssetFile{"", file}.Read();
    std::filesystem::remove(file);

    Show(R"(<object size="100"><Image/></object>)").Child(0).Get<Image>()->sprite = Sprite::FromBytes(png);
    renderer.Draw();
    EXPECT_EQ(Ink(), (PixelRect{50, 50, 100, 150}));

    std::string huge = png;
    huge[17] = huge[21] = 1;
    for (const std::string& bad : {std::string(), std::string("<svg/>"), png.substr(0, 60), huge}) {
        EXPECT_EQ(Sprite::FromBytes(bad), nullptr);
    }
}

// A drawing as large as a screen is rasterised in bands; together they must make the one picture.
// In a window of 3840 x 2160, a landscape shows rows of a picture 3840 wide and three windows tall. Its pixels would
// take more room than the window's own; packed, it takes a few percent of that.
TEST(Sprites, AShippedLandscapeInAWideWindowIsHeldInLittleRoom) {
    const auto landscape = Sprite::Load({"forest_morning", "assets/art/landscapes/forest_morning.svg"});
    const PixelRect shown{0, 2266, 3840, 4561};
    const Bitmap part = landscape->Rasterise(3840, 6827, shown);
    ASSERT_EQ(part.width, shown.Width());
    ASSERT_EQ(part.height, shown.Height());
    ASSERT_TRUE(part.IsPacked());
    EXPECT_LT(part.Bytes() * 20, std::size_t{4} * shown.Width() * shown.Height());
}

TEST(Sprites, ALargeDrawingComesOutWhole) {
    TempFolder folder;
    std::ofstream(folder / "stripes.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -60 100 120">
        <rect x="-50" y="-60" width="100" height="120" fill="#3C8CE7"/>
        <rect x="-50" y="-45" width="100" height="30" fill="#FFC43A"/>
        <rect x="-50" y="-5" width="100" height="30" fill="#FFC43A"/>
        <rect x="-10" y="-60" width="20" height="120" fill="#F4694B"/></svg>)";
    constexpr int kMargin = 2;
    // The screen's size, in bands as many as there are threads; and that of a wide window's landscape, in more bands
    // than threads, which take them one after another.
    for (const auto& [kWidth, kHeight] : {std::pair{540, 960}, std::pair{1620, 2880}}) {
        const int kRowsPerUnit = kHeight / 120;
        const Bitmap packed = Sprite::Load({"stripes", folder / "stripes.svg"})->Rasterise(kWidth, kHeight);
        ASSERT_EQ(packed.width, kWidth);
        ASSERT_EQ(packed.height, kHeight);
        // It is runs of one colour, and is held as them.
        ASSERT_TRUE(packed.IsPacked());
        EXPECT_LT(packed.Bytes() * 20, std::size_t{4} * kWidth * kHeight);
        const Bitmap stripes = packed.Unpacked();

        auto colourAt = [&](int x, int y) { return stripes.Row(y)[x] & 0xFFFFFF; };
        auto rowOf = [&](int unit) { return (unit + 60) * kRowsPerUnit; };
        auto isStripe = [&](int y, int top, int bottom) { return y >= rowOf(top) && y < rowOf(bottom); };
        auto isNearEdge = [&](int y) {
            return std::ranges::any_of(std::array{-45, -15, -5, 25},
                                       [&](int unit) { return std::abs(y - rowOf(unit)) <= kMargin; });
        };
        for (int y = 0; y < kHeight; ++y) {
            ASSERT_EQ(colourAt(kWidth / 2, y), 0xF4694Bu) << kWidth << " wide, row " << y;
            if (isNearEdge(y)) continue;
            const bool gold = isStripe(y, -45, -15) || isStripe(y, -5, 25);
            ASSERT_EQ(colourAt(kWidth / 8, y), gold ? 0xFFC43Au : 0x3C8CE7u) << kWidth << " wide, row " << y;
        }
    }
}

// A PNG file of few colours is read as a palette, which is looked up rather than converted row by row.
TEST(Sprites, APngOfFewColoursIsReadThroughItsPalette) {
    const Bitmap pixels = Sprite::FromBytes(AssetFile{"", "tests/engine/data/palette.png"}.Read())->Rasterise(4, 2);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(pixels.Row(y)[0], 0xFFF4694Bu);
        EXPECT_EQ(pixels.Row(y)[3], 0xFF3C8CE7u);
    }
}

TEST_F(Drawing, AJpegIsDecodedUnlessItClaimsToBeHuge) {
    std::string jpeg = AssetFile{"", "tests/engine/data/red.jpg"}.Read();
    Show(R"(<object size="100"><Image/></object>)").Child(0).Get<Image>()->sprite = Sprite::FromBytes(jpeg);
    renderer.Draw();
    EXPECT_EQ(Ink(), (PixelRect{50, 75, 150, 125}));
    EXPECT_EQ(At({0, 0}) & 0xFFF0F0F0, 0xFFF00000) << "nearly pure red";

    const std::size_t frameHeader = jpeg.find("\xFF\xC2");
    jpeg.at(frameHeader + 5) = jpeg.at(frameHeader + 7) = 0x20;  // over 8,000 pixels each way
    EXPECT_EQ(Sprite::FromBytes(jpeg), nullptr);
}

// An emoji or a photograph keeps what it was decoded from, and its pixels only at the sizes at which it is drawn.
TEST_F(Drawing, APictureDrawnAtSizeHoldsNoDecodedCopy) {
    const std::size_t before = Sprite::DecodedBytes();
    const std::string jpeg = AssetFile{"", "tests/engine/data/red.jpg"}.Read();
    SceneObject& root = Show(R"(<object size="40" pos="-50 0"><Image sprite="emoji:🍎"/></object>
                                <object size="40" pos="50 0"><Image/></object>)");
    root.Child(1).Get<Image>()->sprite = Sprite::FromBytes(jpeg);
    EXPECT_GT(Sprite::DecodedBytes(), before) << "a new photograph is ready to be drawn";
    EXPECT_EQ(root.Child(0).Get<Image>()->sprite->Size(), (Vec2{Fonts::Emoji(U"🍎")->width, Fonts::Emoji(U"🍎")->height}))
        << "the emoji's size, read without decoding it";
    renderer.Draw();
    const Bitmap first = renderer.Frame();
    EXPECT_EQ(Sprite::DecodedBytes(), before);

    // Growing, they are decoded again and drawn at each size; at rest, they let go of it again.
    for (int percent = 100; percent <= 200; percent += 20) {
        for (int i = 0; i < 2; ++i) root.Child(i).SetScale(percent / 100.0f);
        renderer.Draw();
    }
    renderer.Draw();
    EXPECT_EQ(Sprite::DecodedBytes(), before);
    EXPECT_LT(Ink().left, 25) << "the emoji, twice as wide";
    EXPECT_EQ(At({85, 0}) & 0xFFF0F0F0, 0xFFF00000) << "the photograph, twice as wide";

    for (int i = 0; i < 2; ++i) root.Child(i).SetScale(1);
    renderer.Draw();
    renderer.Draw();
    EXPECT_TRUE(renderer.Frame().pixels == first.pixels) << "the same pictures as when first decoded";
}

// A font file mapped whole leaves resident every page that a glyph was read from, a megabyte and more of the emoji's.
TEST_F(Drawing, FontFilesAreReadAndNotMapped) {
    Show(R"(<object size="200 60"><Text text="Ok 🍎 每日" size="30"/></object>)");
    EXPECT_NE(Ink(), (PixelRect{200, 200, 0, 0}));
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        EXPECT_FALSE(line.ends_with(".ttf") || line.ends_with(".ttc")) << line;
    }
}

TEST_F(Drawing, CapitalsAreCentredAndLongTextShrinksIntoItsBox) {
    Text& text = *Show(R"(<object size="120 60"><Text text="H" size="50"/></object>)").GetInChildren<Text>();
    EXPECT_NEAR(Ink().top, 200 - Ink().bottom, 1);
    EXPECT_NEAR(Ink().left, 200 - Ink().right, 1);
    EXPECT_EQ(text.FittedSize(), 50);
    Rect ink = text.InkRect();
    EXPECT_NEAR(ink.Center().x, 0, 1);
    EXPECT_NEAR(ink.Height(), 0.7f * 50, 1) << "from the foot to the top of the capital";
    text.align = Text::Align::Left;
    EXPECT_NEAR(text.InkRect().min.x, -60, 1);
    text.align = Text::Align::Center;

    for (const char* words : {"Congratulations", "You found every bonus word today", "每日挑战每日挑战每日挑战"}) {
        text.SetText(words);
        renderer.Draw();
        EXPECT_EQ(Ink().Intersection({40, 70, 160, 130}), Ink()) << words;
        EXPECT_GT(text.FittedSize(), text.minSize) << words;
        EXPECT_FALSE(text.Overflows() || text.SplitsWord()) << words;
    }

    text.minSize = 40;
    text.SetText("Congratulations");
    EXPECT_TRUE(text.SplitsWord()) << "too long for a line even at its smallest";
    text.SetText("You found every bonus word today");
    EXPECT_TRUE(text.Overflows()) << "too many lines even at its smallest";
    EXPECT_FALSE(text.SplitsWord());
}

TEST_F(Drawing, ALineBreaksOnlyAtABlank) {
    for (const char* words : {"This account has already had its sign-in gift.", "A well-known word - and more"}) {
        const std::vector<Character> characters = ReadCharacters(words, 40, false);
        for (float width = 200; width <= 900; width += 10) {
            const TextBlock block = LayOutText(characters, {.size = 40, .minSize = 40, .box = {width, 0}});
            if (block.splitsWord) continue;  // a word longer than the line
            for (std::size_t line = 1; line < block.lines.size(); ++line) {
                const std::size_t begin = block.lines[line].begin;
                EXPECT_EQ(characters[begin - 1].code, U' ') << words << " in " << width << ", line " << line;
            }
        }
    }
}

TEST_F(Drawing, TagsNestAndAnythingElseIsShown) {
    Text& text = *Show(R"(<object size="200"><Text size="20"/></object>)").GetInChildren<Text>();
    text.SetText("M");
    float one = text.PreferredWidth();
    text.SetText("<size=40><color=#FF0000><size=60>M</size></color>M</size>M");
    EXPECT_NEAR(text.PreferredWidth(), 6 * one, 0.5);
    renderer.Draw();
    EXPECT_THAT(renderer.Frame().pixels, testing::Contains(kRed));

    int left = Ink().left;
    text.visibleCount = 1;
    renderer.Draw();
    EXPECT_EQ(Ink().left, left);
    EXPECT_NEAR(Ink().Width(), 3 * one, 12);

    text.SetText("1 < 2 <size=x> <b>so</b>");
    EXPECT_EQ(text.PlainText(), "1 < 2 <size=x> so");
}

// A landscape that covers a wide window is far taller than a bitmap may be: it is cut to the rows that it shows, each
// pixel where it belongs, rather than rasterised whole and squeezed.
TEST_F(Drawing, APictureTooLongForOneBitmapIsCutToWhatItShows) {
    std::vector<PixelRect> asked;
    auto sprite = PlacePicture({8, 200}, asked);
    // 200 wide, so 5000 tall, of which the middle 200 rows are shown.
    Show(R"(<object size="200"><Image fit="Cover"/></object>)").Child(0).Get<Image>()->sprite = sprite;
    renderer.Draw();

    ASSERT_FALSE(asked.empty());
    for (const PixelRect& part : asked) EXPECT_LE(part.Height(), 400) << "of 5000 rows";
    for (int y = 0; y < 200; y += 3) {
        for (int x = 0; x < 200; x += 7) ASSERT_EQ(renderer.Frame().Row(y)[x], ColourAt(x, y + 2400)) << x << ", " << y;
    }
}

// A landscape as tall as a few windows, in a wide one: what is held beside what it shows is a sixteenth of that at each
// end, not a share of all of it, wherever the part lies.
TEST_F(Drawing, APictureTooLongForOneBitmapHoldsLittleMoreThanItShows) {
    struct Case {
        const char* layout;
        int rows;      // shown
        int shownTop;  // the whole picture's row at the top of them
    };
    // 200 wide, so 5000 tall, of which the middle rows are shown.
    const Case cases[] = {
        {R"(<object size="200"><Image fit="Cover"/></object>)", 200, 2400},
        {R"(<object size="200 100"><Image fit="Cover"/></object>)", 100, 2450},
        {R"(<object size="200 50"><Image fit="Cover"/></object>)", 50, 2475},
    };
    for (const auto& [layout, rows, shownTop] : cases) {
        SCOPED_TRACE(layout);
        std::vector<PixelRect> asked;
        auto sprite = PlacePicture({8, 200}, asked);
        Show(layout).Child(0).Get<Image>()->sprite = sprite;
        renderer.Draw();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_LE(asked[0].Height(), rows + rows / 8) << "for " << rows << " rows shown";
        const int top = 100 - rows / 2;
        for (int y = top; y < top + rows; y += 3) {
            for (int x = 0; x < 200; x += 7) ASSERT_EQ(renderer.Frame().Row(y)[x], ColourAt(x, y - top + shownTop));
        }
    }
}

// What is not on screen is kept up to a number of bytes that does not grow with the window: in a large one, a
// picture that fills much of it goes once it is not shown, and a small one stays for a window that opens again.
TEST_F(Drawing, SpareBitmapsAreKeptWithinAFixedNumberOfBytesInAnyWindow) {
    Screen::SetSize({2000, 2000});  // ten pixels a unit
    struct Case {
        int side;  ///< in units
        bool kept;
    };
    for (const Case& each : {Case{60, true}, Case{110, false}}) {
        std::weak_ptr<const Sprite> picture;
        {
            auto sprite = std::make_shared<Sprite>("picture", Vec2{10, 10},
                                                   [](int width, int height) { return Bitmap(width, height); });
            picture = sprite;
            Show(fmt::format(R"(<object size="{}"><Image/></object>)", each.side)).Child(0).Get<Image>()->sprite =
                sprite;
        }
        renderer.Draw();
        ASSERT_FALSE(picture.expired());
        DestroyNow(root);
        Frames();
        renderer.Draw();
        EXPECT_EQ(!picture.expired(), each.kept) << each.side * 10 << " pixels a side";
    }
}

// A frame large enough is painted in bands on several threads; each pixel comes out as it does when only the area
// around it is painted again.
TEST_F(Drawing, ALargeFrameIsPaintedInBandsAsItIsInOne) {
    Screen::SetSize({400, 400});
    Show(
        R"(<object repeat="6" size="70 50"><Shape color="coral/0.7" radius="12" lip="4"/><Text text="B$i" size="20"/></object>
            <object><Line color="blue/0.5" points="-80 0, 10 60, 90 -70"/></object>)");
    for (int step = 0; step < 12; ++step) {
        SceneObject& object = root->Child(step % root->ChildCount());
        object.SetAnchoredPosition(Direction(step * 53.0f) * (step * 6.0f));
        const std::vector<PixelRect> areas = renderer.Draw();
        for (const PixelRect& area : areas) ASSERT_LT(area.Width() * area.Height(), 400 * 400) << "step " << step;
        Renderer whole;
        whole.Draw();
        ASSERT_TRUE(renderer.Frame().pixels == whole.Frame().pixels) << "step " << step;
    }
}

// In a window, a drawing is rasterised on another thread. Until it is ready the window keeps its last frame, unless
// an opaque box hides the picture, as a loading cover does; a picture that changes size shows the size it had
// meanwhile.
TEST_F(Drawing, AWindowKeepsItsLastFrameUntilAPictureThatCanBeSeenIsReady) {
    // Each rasterisation waits for its own word, so that the test, not the threads' pace, says when it is done.
    std::promise<void> go, goAgain;
    std::shared_future<void> allowed = go.get_future().share();
    std::shared_future<void> allowedAgain = goAgain.get_future().share();
    std::atomic<int> made = 0;
    auto slow = std::make_shared<Sprite>(
        "slow", Vec2{10, 10},
        [allowed, allowedAgain, &made](int width, int height) {
            (made == 0 ? allowed : allowedAgain).wait();
            ++made;
            Bitmap bitmap(width, height);
            std::ranges::fill(bitmap.pixels, kGreen);
            return bitmap;
        },
        nullptr, Sprite::Threads::Any);
    SceneObject& screen = Show(R"(<object name="Picture" size="100"><Image/></object>
        <object name="Cover" size="200" active="false"><Image color="blue"/></object>)");
    std::vector<Pixel> pixels(200 * 200, kRed);
    const PixelRows window(pixels.data(), 200, 200, 200);
    auto middle = [&] { return window.Row(100)[100]; };
    Renderer inWindow;
    ASSERT_EQ(inWindow.DrawInto(window, false), std::vector{window.Bounds()});
    EXPECT_FALSE(Renderer::PicturesPending());
    const Pixel bare = middle();  // a box with no picture

    screen.Find("Picture")->Get<Image>()->sprite = slow;
    EXPECT_TRUE(inWindow.DrawInto(window, false).empty()) << "kept back";
    EXPECT_EQ(middle(), bare);
    EXPECT_TRUE(Renderer::PicturesPending());
    screen.Find("Cover")->SetActive(true);
    EXPECT_FALSE(inWindow.DrawInto(window, false).empty()) << "what the cover hides can wait";
    const Pixel covered = middle();
    EXPECT_NE(covered, bare);
    EXPECT_TRUE(Renderer::PicturesPending());
    screen.Find("Cover")->SetActive(false);
    EXPECT_TRUE(inWindow.DrawInto(window, false).empty());
    EXPECT_EQ(middle(), covered) << "the last frame stays";

    go.set_value();
    auto drawnOnceReady = [&] {
        for (int tries = 0; tries < 5000; ++tries) {
            inWindow.DrawInto(window, false);
            if (!Renderer::PicturesPending()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    };
    ASSERT_TRUE(drawnOnceReady());
    EXPECT_EQ(middle(), kGreen);
    EXPECT_EQ(made, 1);

    screen.Find("Picture")->SetSize({110, 110});
    EXPECT_FALSE(inWindow.DrawInto(window, false).empty()) << "the size that it had stands in";
    inWindow.DrawInto(window, false);
    EXPECT_TRUE(Renderer::PicturesPending()) << "the new size is on its way";
    EXPECT_EQ(window.Row(100)[46], kGreen);
    goAgain.set_value();
    ASSERT_TRUE(drawnOnceReady());
    EXPECT_EQ(made, 2) << "rasterised at its new size";
}

TEST(Workers, EachIndexRunsOnceAndAFailureReachesTheCaller) {
    Workers workers(3);
    std::vector<std::atomic<int>> runs(40);
    workers.ForEach(40, [&](int index) { ++runs[index]; });
    EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& count) { return count == 1; }));
    EXPECT_THROW(workers.ForEach(5,
                                 [](int index) {
                                     if (index == 3) throw std::runtime_error("failed");
                                 }),
                 std::runtime_error);
}

}  // namespace
}  // namespace pemmle

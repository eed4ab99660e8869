// Components that only a layout names: effects, rulers, notch offsets and the fader.
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "framework/events/global_events.h"
#include "platform/device/accelerometer.h"
#include "ui/scroll/scroll_tools.h"
#include "ui/widgets/animation_status.h"
#include "ui/widgets/screen_fader.h"
#include "ui_test.h"

namespace pemmle {
namespace {

class Scenery : public UiTest {};

// Height 0 already counts as submerged, and the last step back to 1 checks that the fog also goes
// away again.
TEST_F(Scenery, FogShowsAtAndBelowTheSurface) {
    SceneObject& viewer = Show(R"(<object><FogControl fog="Fog"/><object name="Fog"><Image/></object></object>)");
    Image& fog = *viewer.Child(0).Get<Image>();
    for (auto [height, submerged] : {std::pair{1.0f, false}, {0.0f, true}, {-1.0f, true}, {1.0f, false}}) {
        viewer.SetWorldPosition({0, height});
        Frames(2);
        EXPECT_EQ(fog.Enabled(), submerged) << height;
        EXPECT_FLOAT_EQ(fog.color.a, submerged ? 1 : 0) << height;
    }
}

TEST_F(Scenery, AParallaxSettlesWhereTheDeviceIsTilted) {
    SceneObject& object = Show(R"(<object><TrackCamera XOffset="2" YOffset="4"/></object>)");
    Accelerometer::Tilt({0.5f, -0.5f});
    // The object eases towards its place, so time passes before it is measured: 2 * 0.5 = 1 across
    // and 4 * -0.5 = -2 down.
    Pass(15);
    // The tilt is static and is levelled for later tests. No frame runs before the checks, so the
    // object is still where the tilt took it.
    Accelerometer::Tilt({});
    EXPECT_NEAR(object.WorldPosition().x, 1, 0.01);
    EXPECT_NEAR(object.WorldPosition().y, -2, 0.01);
}

TEST_F(Scenery, ARulerBendsItsTicksAndMakesEveryTenthLong) {
    SceneObject& strip = Show(R"(<object><object name="Strip" size="1700 50" pos="-600 0"/>
        <object><MarksCtrl content="Strip" markPrefab="TestGridItem"/></object></object>)");
    SceneObject& ruler = strip.Child(1);
    ASSERT_EQ(ruler.ChildCount(), 25);
    EXPECT_EQ(ruler.Child(0).AnchoredPosition().x, -999);
    for (int i = 1; i < 25; ++i) {
        // Ticks stand 44 apart, so tick 1 is at -527.84 and tick 13 at 0.16, next to the middle,
        // where the bend is checked below. Child 0 is kept apart at -999. Ticks 1, 11 and 21 are
        // the long ones.
        EXPECT_NEAR(ruler.Child(i).AnchoredPosition().x, -571.84 + 44 * i, 0.01);
        EXPECT_EQ(ruler.Child(i).Size().y, i % 10 == 1 ? 50 : 20);
    }
    EXPECT_NEAR(ruler.Child(13).AnchoredPosition().y, -175, 0.01);
}

TEST_F(Scenery, OnlyANotchedScreenMovesThingsOutOfTheWay) {
    // The two widths are one pixel apart: 1125 by 2436 counts as notched and 1124 by 2436 does
    // not. The notched one lowers the top elements by 75 and takes away the play area's margin of
    // 40 at the top.
    for (auto [width, shift] : {std::pair{1124.0f, 0.0f}, {1125.0f, -75.0f}}) {
        Screen::SetSize({width, 2436});
        SceneObject& screen = Show(R"(<object stretch="all">
            <IphoneXScaler uptrans="Top"/><PlaySceneAdapt adjustUI="Play"/>
            <object name="Top"/><object><AdjustUIForSpecialResolution/></object>
            <object name="Play" stretch="all" margin="40"/></object>)");
        EXPECT_EQ(screen.Child(0).AnchoredPosition().y, shift);
        EXPECT_EQ(screen.Child(1).AnchoredPosition().y, shift);
        EXPECT_EQ(screen.Child(2).OffsetMax().y, shift == 0 ? -40 : 0);
    }
}

TEST_F(Scenery, ALandscapeCoversAWindowOfAnyShape) {
    const struct {
        Vec2 window;
        float phoneSizedScale;  ///< of a landscape laid out at 9:16
    } windows[] = {{{540, 960}, 1}, {{540, 1200}, 1.25f}, {{720, 960}, 4 / 3.0f}, {{960, 540}, 960 / 303.75f}};
    // The expected scale is the window's size over that of a 9:16 picture fitted inside it. For
    // 540x1200 the picture is 960 high, and 1200 / 960 = 1.25; for 960x540 it is 303.75 wide, and
    // 960 / 303.75 is about 3.16.
    for (auto [window, phoneSizedScale] : windows) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Screen::SetSize(window);
        SceneObject& screen = Show(R"(<object stretch="all">
            <object name="Edges" stretch="all"><BackgroundAdapter/></object>
            <object name="Phone" size="1080 1920"><BackgroundAdapter/></object></object>)");
        EXPECT_EQ(screen.Find("Edges")->Scale(), Vec2(1, 1));
        EXPECT_NEAR(screen.Find("Phone")->Scale().x, phoneSizedScale, 0.001f);
        const Rect phone = screen.Find("Phone")->WorldRect();
        const Vec2 covered = Screen::WorldToScreen(phone.max) - Screen::WorldToScreen(phone.min);
        EXPECT_GE(std::abs(covered.x), window.x - 0.5f);
        EXPECT_GE(std::abs(covered.y), window.y - 0.5f);
        // The parent is the canvas that Show built; without this the next window would be tested
        // with the old one still there.
        Destroy(*screen.Parent());
        Frames(1);
    }
}

TEST_F(Scenery, SpacingWidensALabel) {
    auto width = [](const std::string& more) {
        return Show(R"(<object size="900 100"><Text text="WORDS"/>)" + more + "</object>")
            .Get<Text>()
            ->PreferredWidth();
    };
    // The difference leaves out the font's own widths. Five letters have four gaps, which makes
    // 40, or 50 if the last letter is widened too; 45 give or take 6 allows both.
    EXPECT_NEAR(width(R"(<TextSpacing textSpacing="10"/>)") - width(""), 45, 6);
}

TEST_F(Scenery, TheFaderCoversTheScreenUntilASceneHasLoaded) {
    Image& cover = *Instantiate(Assets::Load<Layout>("ScreenFader")).Get<Image>();
    bool dark = false;
    ScreenFader::instance->FadeOut(Unowned([&] { dark = true; }));
    Pass(1);
    EXPECT_TRUE(dark);
    EXPECT_TRUE(cover.Enabled());

    // The event is raised by hand, so no real scene has to load. Time alone did not lift the
    // cover.
    Scenes::Loaded()("Next");
    Pass(1);
    EXPECT_FALSE(cover.Enabled());
}

TEST_F(Scenery, ARowScrollsToAnItemButNotPastItsEnd) {
    SceneObject& row = Show(R"(<object name="Row" size="600">
        <ScrollView content="Items" horizontal="true" vertical="false"/>
        <ScrollViewTool scrollRect="Row" padding="20" itemSize="100" spacing="10"/>
        <object name="Items" anchor="left" pivot="left" size="1100 600"/></object>)");
    // Item 3 starts at 20 + 3 * (100 + 10) = 350. Item 10 would start at 1120, but 1100 of content
    // in a view of 600 can move by 500 at most.
    for (auto [index, x] : {std::pair{3, -350}, {10, -500}}) {
        row.Get<ScrollViewTool>()->MoveToIndex(index);
        EXPECT_NEAR(row.Child(0).AnchoredPosition().x, x, 0.5);
    }
}

TEST_F(Scenery, OfTwoSidePanelsOfOneTypeOnlyTheFirstMoves) {
    SceneObject& sides = Show(R"(<object><BaseUIManager>
          <Uis TypeElement="Rank" UiElementClass="First"><ElementAnims type="Rank"/></Uis>
          <Uis TypeElement="Rank" UiElementClass="Second"><ElementAnims type="Rank"/></Uis>
        </BaseUIManager>
        <object name="First"><BaseElementUI/></object><object name="Second"><BaseElementUI/></object></object>)");
    EventDispatcher::TriggerEvent(GlobalEvents::MapPanelAnim, PanelType::Rank, false);
    Pass(1.5f);
    // Both panels have the same type and hear the same event, so the entry that comes first in the
    // manager's list wins.
    EXPECT_GT(sides.Child(0).LocalPosition().x, 0);
    EXPECT_EQ(sides.Child(1).LocalPosition().x, 0);
}

}  // namespace
}  // namespace pemmle

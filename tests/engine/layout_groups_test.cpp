/*
 * Checks where layout groups put their children and how a group grows with its content. The tests
 * build small object trees from markup, let layout run, either at once through RebuildLayout or
 * with a frame, and compare the resulting places and sizes.
 */
#include "engine/widgets/layout_groups.h"

#include "engine/draw/text.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using LayoutGroups = EngineTest;

/// "left,top widthxheight" of each active child, from the group's top left corner.
std::string Boxes(const SceneObject& group) {
    std::vector<std::string> boxes;
    for (const auto& child : group.Children()) {
        Rect box = child->WorldRect();
        // Off is 500 wide and sits between A and B, so a group that made room for inactive
        // children would shift B and C.
        if (!child->ActiveSelf()) continue;
        // World y grows upward, so the top offset is the group's upper edge less the child's: a
        // child 40 high, centred in 200, gives 80.
        boxes.push_back(fmt::format("{},{} {}x{}", box.min.x - group.WorldRect().min.x,
                                    group.WorldRect().max.y - box.max.y, box.Width(), box.Height()));
    }
    return fmt::to_string(fmt::join(boxes, " | "));
}

TEST_F(LayoutGroups, PlaceTheirChildren) {
    // In the second case the widths 100, 50 and 50 leave 100 of the 300 free, and B takes it all
    // through its flexibleWidth. In the third, 140 of children above a padding of 10 start at 200
    // - 150 = 50.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<HorizontalGroup spacing="10"/>)", "40,80 100x40 | 150,70 50x60 | 210,80 50x40"},
        {R"(<HorizontalGroup align="topLeft" controlWidth="true"/>)", "0,0 100x40 | 100,0 150x60 | 250,0 50x40"},
        {R"(<VerticalGroup align="bottom" padding="10" controlWidth="true" expandWidth="true"/>)",
         "10,50 280x40 | 10,90 280x60 | 10,150 280x40"},
        {R"(<GridGroup align="top" cellSize="120 50" spacing="20 10"/>)", "20,0 120x50 | 160,0 120x50 | 20,60 120x50"},
        {R"(<GridGroup rows="1" cellSize="50"/><SizeFitter horizontal="preferred" vertical="min"/>)",
         "0,0 50x50 | 50,0 50x50 | 100,0 50x50"},
    };
    for (auto [components, expected] : cases) {
        SceneObject& group = Build(fmt::format(R"(<object name="Group" size="300 200">{}
            <object name="A" size="100 40" pivot="top-left"/>
            <object name="Off" size="500" active="false"/>
            <object name="B" size="50 60"><LayoutElement flexibleWidth="1"/></object>
            <object name="C" size="50 40"/></object>)",
                                               components));
        RebuildLayout(group);
        EXPECT_EQ(Boxes(group), expected) << components;
    }
}

TEST_F(LayoutGroups, AListGrowsWithItsWrappedTextWithinTheFrame) {
    SceneObject& list = Build(R"(<object name="List" size="300 0">
        <VerticalGroup controlWidth="true" expandWidth="true" spacing="10"/><SizeFitter vertical="preferred"/>
        <object name="Words"><Text text="Short"/><SizeFitter vertical="preferred"/></object>
        <object name="Footer" size="40"/></object>)");
    Frames();
    // The 50 is the spacing of 10 and the footer's 40, so what remains is the height of the text
    // alone.
    float oneLine = list.Size().y - 50;
    EXPECT_GT(oneLine, 40);

    list.GetInChildren<Text>()->SetText("A sentence that is far too long for one line");
    Frames();
    EXPECT_GT(list.Child(0).Size().y, 2.5f * oneLine);
    EXPECT_FLOAT_EQ(list.Size().y, list.Child(0).Size().y + 50);
}

}  // namespace
}  // namespace pemmle

// What lies over the squares, letters, tiles and controls that the player must see, and the bubbles that step out of
// their way.
#include "ui/widgets/keep_in_sight.h"
#include "ui_test.h"

namespace pemmle {
namespace {

using Sight::Box;
using Sight::Covering;
using Sight::Role;

// An overlap this thin does not count as covering. The rim in the cases starts at 99 on a square
// that ends at 100, so it overlaps by 1 and is let pass.
constexpr float kSlack = 2;

// Turns a corner and a size into the two corners of a Rect. Y grows upwards, so a negative move in
// y goes down.
Rect At(float left, float bottom, float width, float height) {
    return {{left, bottom}, {left + width, bottom + height}};
}

TEST(Sight, SaysWhichBoxDrawnLaterHidesWhatIsKept) {
    struct Case {
        const char* what;
        std::vector<Box> boxes;  // back to front
        // Each pair holds two indices into `boxes`, the one on top first: {1, 0} says that box 1
        // covers box 0.
        std::vector<Covering> covers;
    };
    const Rect square = At(0, 0, 100, 100);
    // Roles decide what counts. A kept box may lie on a kept one or on a control, but a control
    // covers both, and a box of another window covers only when it is afloat. What is hidden
    // already is not counted again: the upper tile spans 50 to 150, so a hand from 60 to 140
    // covers that tile alone, while one from 20 to 100 also covers the lower tile's open part from
    // 20 to 50.
    const Case cases[] = {
        {"a bubble drawn after a square", {{square, Role::Kept}, {At(50, 50, 100, 100)}}, {{1, 0}}},
        {"a bubble drawn before it, which the square hides", {{At(50, 50, 100, 100)}, {square, Role::Kept}}, {}},
        {"a button that only touches it", {{square, Role::Kept}, {At(100, 0, 50, 100)}}, {}},
        {"a rim as thin as an outline", {{square, Role::Kept}, {At(99, 0, 50, 100)}}, {}},
        {"a bubble in another window", {{square, Role::Kept}, {At(50, 50, 100, 100), Role::Over, 1}}, {}},
        {"a toast, which floats over every window",
         {{square, Role::Kept}, {At(0, 40, 300, 20), Role::Afloat, 1}},
         {{1, 0}}},
        {"a tile on a tile", {{square, Role::Kept}, {At(50, 0, 100, 100), Role::Kept}}, {}},
        {"a hand on the upper tile, over the part of the lower that it hides",
         {{square, Role::Kept}, {At(50, 0, 100, 100), Role::Kept}, {At(60, 10, 80, 80)}},
         {{2, 1}}},
        {"a hand that reaches past the upper tile onto the lower",
         {{square, Role::Kept}, {At(50, 0, 100, 100), Role::Kept}, {At(20, 10, 80, 80)}},
         {{2, 0}, {2, 1}}},
        {"one bubble over two letters",
         {{At(0, 0, 40, 40), Role::Kept}, {At(60, 0, 40, 40), Role::Kept}, {At(20, 10, 60, 20)}},
         {{2, 0}, {2, 1}}},
        {"a card over a button", {{square, Role::Control}, {At(50, 50, 100, 100)}}, {{1, 0}}},
        {"a toast over a button", {{square, Role::Control}, {At(0, 40, 300, 20), Role::Afloat, 1}}, {{1, 0}}},
        {"a tip over a button", {{square, Role::Control}, {At(50, 0, 100, 100), Role::Control}}, {{1, 0}}},
        {"a button over a square", {{square, Role::Kept}, {At(50, 0, 100, 100), Role::Control}}, {{1, 0}}},
        {"a tile in the bar", {{square, Role::Control}, {At(10, 10, 80, 80), Role::Kept}}, {}},
        {"a card over a button in another window",
         {{square, Role::Control}, {At(50, 50, 100, 100), Role::Over, 1}},
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The vectors are compared in order, so the pairs must come sorted by the upper box and
        // then by the lower.
        EXPECT_EQ(Sight::WhatCovers(each.boxes, kSlack), each.covers);
    }
}

TEST(Sight, FindsTheNearestClearPlaceUpOrDownFirst) {
    const Rect window = At(0, 0, 500, 1000);
    struct Case {
        const char* what;
        Rect box;
        std::vector<Rect> kept;
        // The offset to add to the box, {0, 0} if it may stay, or nothing if no place in the
        // window is clear.
        std::optional<Vec2> move;
    };
    // In the second case the box spans 500 to 600 in height and the kept one 560 to 860, so going
    // down takes 40 and going up 360. Beside the full column, going left takes 50, while going
    // right would take 250 and end at 550, outside the window's 500.
    const Case cases[] = {
        {"clear already", At(0, 500, 200, 100), {At(300, 500, 100, 100)}, Vec2{0, 0}},
        {"down is nearer than up", At(100, 500, 200, 100), {At(150, 560, 100, 300)}, Vec2{0, -40}},
        {"up is nearer than down", At(100, 500, 200, 100), {At(150, 300, 100, 240)}, Vec2{0, 40}},
        {"a column that is kept from top to bottom", At(100, 500, 200, 100), {At(250, 0, 100, 1000)}, Vec2{-50, 0}},
        {"pushed back inside the window", At(-50, 950, 200, 100), {}, Vec2{50, -50}},
        {"nowhere", At(0, 0, 200, 100), {At(0, 0, 500, 1000)}, std::nullopt},
        {"larger than the window", At(0, 0, 600, 100), {}, std::nullopt},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::optional<Vec2> move = Sight::ClearMove(each.box, each.kept, window, kSlack);
        // Stops the test on a mismatch, so that past the next line both optionals hold a value.
        ASSERT_EQ(move.has_value(), each.move.has_value());
        if (!move) continue;
        EXPECT_EQ(*move, *each.move);
        const Rect moved{each.box.min + *move, each.box.max + *move};
        // Ties the two functions together: a place that ClearMove picks must also pass Clear with
        // the same slack.
        EXPECT_TRUE(Sight::Clear(moved, each.kept, kSlack));
    }
}

TEST(Sight, SaysWhetherATailCanReachFromABubbleToItsTarget) {
    const Rect bubble = At(0, 0, 500, 100);
    constexpr float kReach = 30, kInset = 0.2f;
    struct Case {
        const char* what;
        Rect target;
        bool reaches;
    };
    // The gaps to the bubble are 10 below and 20 beside in the cases that reach, against a reach
    // of 30, and 70 in the one that is too far. The last two are near enough, but the tail keeps
    // away from the bubble's ends and corners.
    const Case cases[] = {
        {"just below, under its middle", At(200, -40, 60, 30), true},
        {"just beside it, level with it", At(520, 20, 60, 60), true},
        {"below, further than the tail is long", At(200, -100, 60, 30), false},
        {"below its very end, where no tail may stand", At(450, -40, 40, 30), false},
        {"off a corner", At(520, -60, 40, 40), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(Sight::TailReaches(bubble, each.target, kReach, kInset), each.reaches);
    }
}

class KeepsClearTest : public UiTest {
protected:
    /// A square kept in sight in the middle, a button, and a bubble that points at the button from where the layout
    /// puts it: over the square.
    static SceneObject& ShowBubbleOverASquare(const std::string& buttonAt) {
        // The square spans -150 to 150 in height and the bubble -50 to 150, so clearing it takes
        // 200 upwards or 300 downwards.
        return Show(R"(
            <object size="1080 1920">
              <object name="Square" size="300" pos="0 0"><KeepInSight/></object>
              <object name="Button" size="120" pos=")" +
                    buttonAt + R"("/>
              <object name="Bubble" size="600 200" pos="0 50">
                <KeepsClear tail="Tail" target="Button"/>
                <object name="Tail" anchor="1 0.5" size="40"/>
              </object>
            </object>)");
    }

    static bool ClearOfTheSquare(SceneObject& screen) {
        const Rect square = screen.Find("Square")->WorldRect();
        constexpr float kHair = 1e-3f;  // world units, far below a pixel
        return Sight::Clear(screen.Find("Bubble")->WorldRect(), std::span(&square, 1), kHair);
    }
};

TEST_F(KeepsClearTest, MovesItsBubbleOffASquareToWhereItsTailReachesWhatItPointsAt) {
    // Up would be nearer in each, but from there the tail would point at the button from afar. Beside the square,
    // with the window's edge close by, the bubble has no room near the button, and puts its tail away.
    for (auto [buttonAt, reachable] : {std::pair{"400 0", false}, {"0 -400", true}, {"-440 250", true}}) {
        SCOPED_TRACE(buttonAt);
        SceneObject& screen = ShowBubbleOverASquare(buttonAt);
        const SceneObject& tail = *screen.Find("Bubble/Tail");
        const Rect button = screen.Find("Button")->WorldRect(), tip = tail.WorldRect();
        EXPECT_TRUE(ClearOfTheSquare(screen));
        // Checked apart from the square, because the button is only the bubble's target and is not
        // marked to be kept in sight.
        EXPECT_FALSE(Sight::Hides(screen.Find("Bubble")->WorldRect(), button, 0)) << "it leaves the button in sight";
        ASSERT_EQ(tail.ActiveSelf(), reachable);
        if (!reachable) {
            // The screen has to go on this path too, or the next case would be laid out while this
            // one still stands.
            Destroy(screen.Parent());
            Frames(1);
            continue;
        }
        // The gap between tail and button along x, or 0 where they overlap: a tail ending at 140
        // and a button starting at 160 leave 20. The next line does the same along y.
        const float across = std::max({0.0f, button.min.x - tip.max.x, tip.min.x - button.max.x});
        const float upright = std::max({0.0f, button.min.y - tip.max.y, tip.min.y - button.max.y});
        // The larger of the two gaps may be at most the tail's own width, so being near along one
        // axis only is not enough.
        EXPECT_LE(std::max(across, upright), tip.Width()) << "the tail ends at the button";
        Destroy(screen.Parent());
        Frames(1);
    }
}

// Clearing the square once is not enough: the bubble must step aside again when other code moves
// it later.
TEST_F(KeepsClearTest, FollowsWhoeverPlacesItAgain) {
    SceneObject& screen = ShowBubbleOverASquare("400 0");
    SceneObject& bubble = *screen.Find("Bubble");
    // The bubble now spans -160 to 40 in height, so leaving the square takes 190 downwards against
    // 310 upwards.
    bubble.SetAnchoredPosition({0, -60});  // a guide's next step puts it elsewhere, over the square again
    Frames(1);
    EXPECT_LT(bubble.WorldPosition().y, 0) << "down, which is now nearer";
    EXPECT_TRUE(ClearOfTheSquare(screen));
}

}  // namespace
}  // namespace pemmle

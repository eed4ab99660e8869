// How the home screen and a level use windows of other shapes than a phone's. Level 61 is SHEET and THESE on five
// rows, with the wheel E, E, H, S, T.
#include <cstdio>
#include <cstdlib>

#include "support/scenario.h"

namespace pemmle {
namespace {

struct Measure {
    int height = 0;
    int lowestCell = 0;     ///< the middle of the board's lowest row, from the top
    int highestLetter = 0;  ///< of the wheel
    int cellPitch = 0;      ///< from one cell to the next in a row
};

Measure InLevel61(int width, int height) {
    auto game = Launch(AtLevel(61).With("remove_ads", 1).WithSize(width, height));
    game.EnterLevel();
    game.Wait(2);  // the cells grow in
    const nlohmann::json state = game.State();
    Measure measure{.height = height};
    std::vector<int> xs;
    for (const auto& button : state["buttons"]) {
        if (button["path"].get<std::string>().find("/Cell") == std::string::npos) continue;
        measure.lowestCell = std::max(measure.lowestCell, button["y"].get<int>());
        xs.push_back(button["x"]);
    }
    std::ranges::sort(xs);
    measure.cellPitch = height;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (xs[i] > xs[i - 1]) measure.cellPitch = std::min(measure.cellPitch, xs[i] - xs[i - 1]);
    }
    measure.highestLetter = height;
    for (const auto& letter : state["letters"]) {
        measure.highestLetter = std::min(measure.highestLetter, letter["y"].get<int>());
    }
    for (const auto& button : state["buttons"]) {
        EXPECT_TRUE(button["x"] >= 0 && button["x"] < width && button["y"] >= 0 && button["y"] < height)
            << button["path"] << " at " << width << "x" << height;
    }
    return measure;
}

double GapShare(const Measure& measure) {
    return static_cast<double>(measure.highestLetter - measure.lowestCell) / measure.height;
}

TEST(Screens, ATallWindowBringsTheWheelUpAndATabletGivesTheBoardMoreRoom) {
    const Measure phone = InLevel61(540, 960);
    const Measure tall = InLevel61(540, 1200);
    const Measure tablet = InLevel61(720, 960);
    const Measure wide = InLevel61(960, 540);
    for (const Measure& each : {phone, tall, tablet, wide}) {
        EXPECT_LT(each.lowestCell + each.cellPitch / 2, each.highestLetter) << "at a height of " << each.height;
    }
    EXPECT_LT(GapShare(tall), GapShare(phone) * 1.1) << "no wider a gap between the board and the wheel";
    EXPECT_GT(tablet.cellPitch, phone.cellPitch * 1.05) << "larger cells";
}

/// The place of an object by `tree`: its first line reads "Name [left,top widthxheight] ...".
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    int Bottom() const { return top + height; }
    int MiddleY() const { return top + height / 2; }
};

Box BoxOf(RunningGame& game, const std::string& name) {
    const std::string line = game.Send("tree " + name)["tree"].at(0);
    Box box;
    const std::size_t open = line.find('[');
    EXPECT_EQ(std::sscanf(line.c_str() + open, "[%d,%d %dx%d]", &box.left, &box.top, &box.width, &box.height), 4)
        << line;
    return box;
}

// The wheel and the round buttons beside it come up on a tall phone, and the tutorials' bubbles come with them.
TEST(Screens, TheTutorialsBubblesKeepToTheWheelAndTheButtonsTheyPointAt) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1200}, std::pair{720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        {
            auto game = Launch(NewPlayer().WithSize(width, height));
            game.WaitForText("Swipe the letters");
            game.Wait(1);
            EXPECT_LE(BoxOf(game, "WordSliceGuide/Bubble").Bottom(), BoxOf(game, "Pan").top)
                << "the message lies over the wheel";
        }
        {
            auto game = Launch(AtLevel(4).With("noviceguidance_specifichint", 0).WithSize(width, height));
            game.WaitForHome();
            game.Tap("Canvas/PlayButton");
            game.WaitForText("free try");
            game.Wait(1);
            // The bubble finds room between the wheel's letters; its tail stays level with the button and just before
            // it.
            const Box tail = BoxOf(game, "GuideSpecificHint/First/Tail");
            const Box button = BoxOf(game, "GuideSpecificHint/GuideButton");
            EXPECT_TRUE(tail.MiddleY() > button.top && tail.MiddleY() < button.Bottom() &&
                        std::abs(tail.left + tail.width - button.left) <= tail.width)
                << "the bubble's tail misses the button";
        }
    }
}

}  // namespace
}  // namespace pemmle

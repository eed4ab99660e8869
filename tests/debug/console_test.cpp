// The on-screen console keeps the log as testers need it, and the hidden swipe opens it.
#include "debug/easy_console.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;

constexpr Vec2 kScreen{540, 960};

class DebugConsole : public EngineTest {
protected:
    DebugConsole() { Screen::SetSize(kScreen); }

    static std::vector<std::string> Shown(const EasyConsole& console) {
        std::vector<std::string> messages;
        for (const EasyConsole::Line* line : console.ShownLines()) messages.push_back(line->entry.message);
        return messages;
    }

    /// One press, dragged through the points in screen pixels (measured up from the bottom), then let go.
    static void Swipe(std::initializer_list<Vec2> points) {
        Input::FeedPointerDown(*points.begin());
        Frames();
        for (Vec2 point : points) {
            Input::FeedPointerMove(point);
            Frames();
        }
        Input::FeedPointerUp(*std::prev(points.end()));
        Frames();
    }
};

TEST_F(DebugConsole, CutsLongMessagesCollapsesRepeatsAndDropsTheOldest) {
    auto& console = *Build(R"(<object><EasyConsole restrictLogCount="true" maxLogs="4"/></object>)").Get<EasyConsole>();
    Log::Info("{}", std::string(120, 'a'));
    Log::Info("{}", std::string(121, 'b'));
    EXPECT_THAT(Shown(console), ElementsAre(std::string(120, 'a'), std::string(120, 'b')));

    for (const char* message : {"A", "A", "B", "A"}) Log::Warning("{}", message);
    EXPECT_THAT(Shown(console), ElementsAre("A", "A", "B", "A")) << "the oldest two are gone";
    console.collapse = true;
    EXPECT_THAT(Shown(console), ElementsAre("A", "B", "A"));
}

TEST_F(DebugConsole, ShowsAColouredMessageInItsColourWithoutTheTags) {
    auto& console = *Build("<object><EasyConsole/></object>").Get<EasyConsole>();
    Log::Error("<color=#00FF00>Sent the {} row</color> at once", "UserPool");
    Log::Info("a < b <color=oops");
    EXPECT_THAT(Shown(console), ElementsAre("Sent the UserPool row at once", "a < b <color=oops"));
    EXPECT_EQ(console.ShownLines().front()->color, Color::FromRgb(0x00FF00));
    EXPECT_EQ(console.ShownLines().back()->color, std::nullopt);
}

TEST_F(DebugConsole, TheGestureOpensTheConsoleOnlyOnceSwitchedOn) {
    SceneObject& holder = Build("<object><DebuggerGesture/></object>");
    Frames();
    const Vec2 leftTop{0, kScreen.y}, leftBottom{0, 0}, rightTop = kScreen, rightBottom{kScreen.x, 0};
    const auto opened = [&] { return holder.Get<EasyConsole>() && holder.Get<EasyConsole>()->visible; };

    Swipe({rightTop, rightBottom});
    EXPECT_FALSE(opened()) << "not switched on yet";
    // Down the left edge and back up: each point counts once, so this is the switch.
    Swipe({leftTop, leftBottom, leftTop});
    // A pattern that means nothing leaves nothing selected for the next swipe.
    Swipe({leftTop, rightTop});
    EXPECT_FALSE(opened());
    Swipe({rightTop, rightBottom});
    EXPECT_TRUE(opened());
}

}  // namespace
}  // namespace pemmle

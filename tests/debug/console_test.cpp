// The on-screen console keeps the log as testers need it, and the hidden swipe opens it.
#include <fmt/ranges.h>

#include <thread>

#include "debug/easy_console.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "platform/device/accelerometer.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr Vec2 kScreen{540, 960};

class DebugConsole : public EngineTest {
protected:
    DebugConsole() { Screen::SetSize(kScreen); }

    static std::vector<std::string> Shown(const EasyConsole& console) {
        std::vector<std::string> messages;
        for (const EasyConsole::Entry* entry : console.ShownEntries()) messages.push_back(entry->message);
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

[[gnu::noinline]] void WarnFromAWorker() {
    Log::Warning("from a worker");
    asm volatile("");  // so that the call is no jump, which would leave no frame of this function
}

[[gnu::noinline]] void LogFromDeepDown(int depth) {
    if (depth == 0) return Log::Info("deep");
    LogFromDeepDown(depth - 1);
    asm volatile("");  // so that the call stays a call, and a frame
}

TEST_F(DebugConsole, EachMessageKeepsTheCallsThatLedToItAsFarAsWholeNamesFit) {
    auto& console = *Build("<object><EasyConsole/></object>").Get<EasyConsole>();
    std::thread(&WarnFromAWorker).join();
    Frames();
    ASSERT_THAT(Shown(console), ElementsAre("from a worker"));
    const std::string& trace = console.ShownEntries().back()->stackTrace;
    EXPECT_THAT(trace, StartsWith("WarnFromAWorker\n")) << "the logging functions' own frames are left out";
    EXPECT_LE(trace.size(), 120u);
    EXPECT_FALSE(trace.ends_with('\n'));

    // Seven lines of "LogFromDeepDown" fill 111 characters, and an eighth would pass 120.
    LogFromDeepDown(20);
    EXPECT_EQ(console.ShownEntries().back()->stackTrace,
              fmt::format("{}", fmt::join(std::vector<std::string>(7, "LogFromDeepDown"), "\n")));
}

TEST_F(DebugConsole, AShakeShowsOrHidesTheConsoleOnce) {
    auto& console = *Build("<object><EasyConsole/></object>").Get<EasyConsole>();
    auto& deaf = *Build(R"(<object><EasyConsole shakeToOpen="false"/></object>)").Get<EasyConsole>();
    for (bool shown : {true, false}) {
        Accelerometer::Shake();
        Frames(5);
        EXPECT_EQ(console.visible, shown);
    }
    EXPECT_FALSE(deaf.visible);
}

TEST_F(DebugConsole, AColourTagColoursTheLineAndIsNotShown) {
    struct Case {
        const char* message;
        const char* shown;
        Color color;
    };
    const Color white{1, 1, 1, 1}, purple = Color::FromRgb(0x9400D3);
    for (const Case& each : {
             Case{"<color=#9400D3>-->StopWatch:load:12</color>", "-->StopWatch:load:12", purple},
             Case{"<color=#9400D3>cut before the close", "cut before the close", purple},
             Case{"<color=nonsense>kept whole</color>", "<color=nonsense>kept whole</color>", white},
             Case{"plain <color=#9400D3>inside</color>", "plain <color=#9400D3>inside</color>", white},
         }) {
        const EasyConsole::Line line = EasyConsole::LineOf(LogLevel::Info, each.message);
        EXPECT_EQ(std::string(line.text), each.shown) << each.message;
        EXPECT_EQ(line.color, each.color) << each.message;
    }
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

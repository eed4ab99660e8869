// The window's focus and what covers the game: components hear each trip to the background once.
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAreArray;

class FocusSpy : public Component {
public:
    std::vector<bool> heard;

private:
    void OnFocus(bool focused) override { heard.push_back(focused); }
};
PEMMLE_COMPONENT(FocusSpy);

using Step = std::pair<bool /*window*/, bool /*on*/>;
constexpr bool kWindow = true;
constexpr bool kCover = false;

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<bool> heard;
    bool runsFrames;  ///< at the end
};

class LoopFocusTest : public EngineTest {
protected:
    void TearDown() override {
        Loop::SetCovered(false);
        Loop::SetFocus(true);
        EngineTest::TearDown();
    }
};

TEST_F(LoopFocusTest, TheGameHearsEachTripToTheBackgroundOnce) {
    const Case cases[] = {
        {"the window, alone", {{kWindow, false}, {kWindow, true}}, {false, true}, true},
        {"a cover, alone", {{kCover, true}, {kCover, false}}, {false, true}, true},
        {"the window leaves and comes back behind a cover",
         {{kCover, true}, {kWindow, false}, {kWindow, true}, {kCover, false}},
         {false, true},
         true},
        {"a cover comes and goes while the window is away",
         {{kWindow, false}, {kCover, true}, {kCover, false}, {kWindow, true}},
         {false, true},
         true},
        {"the window comes back after the cover has gone",
         {{kCover, true}, {kWindow, false}, {kCover, false}, {kWindow, true}},
         {false, true},
         true},
        {"still covered", {{kCover, true}, {kWindow, false}, {kWindow, true}}, {false}, true},
        {"still away", {{kWindow, false}, {kCover, true}, {kCover, false}}, {false}, false},
        {"told twice", {{kCover, true}, {kCover, true}, {kWindow, false}, {kWindow, false}}, {false}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        auto& spy = SceneObject::Create("spy").Add<FocusSpy>();
        Frames();
        for (auto [window, on] : each.steps) window ? Loop::SetFocus(on) : Loop::SetCovered(on);
        EXPECT_THAT(spy.heard, ElementsAreArray(each.heard));

        // A cover leaves the frames running, so that what covers the game can go on; the window's loss stops them.
        std::int64_t before = Time::Frame();
        Frames();
        EXPECT_EQ(Time::Frame() > before, each.runsFrames);

        Loop::SetCovered(false);
        Loop::SetFocus(true);
        DestroyNow(spy.Object());
    }
}

}  // namespace
}  // namespace pemmle

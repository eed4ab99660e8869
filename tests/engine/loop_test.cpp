// The window's focus and what covers the game: components hear each trip to the background once. And how long the
// game can rest with nothing to do.
#include <limits>

#include "engine/input/input.h"
#include "engine/motion/animation_set.h"
#include "engine/motion/animator.h"
#include "engine/motion/keyframes.h"
#include "engine/motion/tween.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

using Step = std::pair<bool /*window*/, bool /*on*/>;
// These name the first half of a Step. The second half has opposite senses: true gives the window
// its focus back, but puts a cover over the game.
constexpr bool kWindow = true;
constexpr bool kCover = false;

// One sequence of changes. In heard, false is a move to the background and true a return.
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<bool> heard;
    bool runsFrames;  ///< at the end
};

class LoopFocusTest : public EngineTest {
protected:
    // The loop's focus and cover are static and would outlast the test, so both go back to normal
    // before the base class tears down.
    void TearDown() override {
        Loop::SetCovered(false);
        Loop::SetFocus(true);
        EngineTest::TearDown();
    }
};

TEST_F(LoopFocusTest, TheGameHearsEachTripToTheBackgroundOnce) {
    // The game is in the background while the window is away or a cover is on, and only a change
    // of that sum is heard. In the third case the cover gives false, the window's two steps change
    // nothing as the cover is still on, and its removal gives true.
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
        // Checked before any further frame: the components are told within SetFocus and
        // SetCovered.
        EXPECT_THAT(spy.heard, ElementsAreArray(each.heard));

        // A cover leaves the frames running, so that what covers the game can go on; the window's loss stops them.
        std::int64_t before = Time::Frame();
        Frames();
        EXPECT_EQ(Time::Frame() > before, each.runsFrames);

        // Each case must start in the foreground. The spy hears this return too, but its list has
        // been checked by now.
        Loop::SetCovered(false);
        Loop::SetFocus(true);
        DestroyNow(spy.Object());
    }
}

constexpr double kForever = std::numeric_limits<double>::infinity();

/// Polls in its update, as a component does that has not said when it is still.
class Poller : public Component {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};

// Has no update of its own, so only a running routine can keep the loop from resting.
class Sleeper : public Component {
public:
    Routine Sleep(float seconds) {
        co_await Seconds(seconds);
        woke = true;
    }
    // Wants the very next frame first and only then a long rest, which lets a test see the answer
    // change from 0 to 100.
    Routine Yield() {
        co_await NextFrame();
        co_await Seconds(100);
    }
    bool woke = false;
};

/// Ticks on each whole second from the moment it is started.
class Ticker : public Component {
public:
    Routine Tick() {
        for (;;) {
            co_await WholeSeconds();
            // Frame numbers are kept, not times, so equal lists prove that two tickers woke in the
            // same frames.
            ticks.push_back(Time::Frame());
        }
    }
    Routine Once(int seconds) {
        co_await WholeSeconds(seconds);
        ticks.push_back(Time::Frame());
    }
    std::vector<std::int64_t> ticks;
};

// StillFor answers with the seconds that may pass before a frame is needed: 0 for the next frame,
// infinity for no need at all. It also writes the reason, which Cause returns.
class LoopStillTest : public EngineTest {
protected:
    static double Still() {
        std::string cause;
        return Loop::StillFor(&cause);
    }
    static std::string Cause() {
        std::string cause;
        Loop::StillFor(&cause);
        return cause;
    }
};

TEST_F(LoopStillTest, NothingToDoIsStillForEverAndEachKindOfWorkWantsTheNextFrame) {
    Frames();
    EXPECT_EQ(Still(), kForever);
    EXPECT_EQ(Cause(), "nothing");
    SceneObject& box = SceneObject::Create("Box");
    box.Add<Sleeper>();  // no per-frame hooks of its own
    Frames();
    EXPECT_EQ(Still(), kForever);

    auto& poller = SceneObject::Create("Poller").Add<Poller>();
    Frames();
    EXPECT_EQ(Still(), 0);
    // The cause gives the component's type and then the object's name, which happen to be the same
    // here.
    EXPECT_THAT(Cause(), HasSubstr("Poller on Poller"));
    DestroyNow(poller.Object());
    Frames();

    Tween::MoveLocalX(box, 100, 1);
    EXPECT_EQ(Still(), 0);
    EXPECT_EQ(Cause(), "a tween");
    // Outlasts the tween's one second.
    Pass(1.1f);
    EXPECT_EQ(Still(), kForever);

    int posted = 0;
    // The waker is called as soon as work is posted, without a frame, so a resting host can be
    // roused.
    Loop::SetWaker([&posted] { ++posted; });
    Loop::Post(Unowned([] {}));
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(Cause(), "posted work");
    Frames();
    // The waker holds a reference to the local posted, so it must be taken out before the test
    // returns.
    Loop::SetWaker({});
    EXPECT_EQ(Still(), kForever);

    Input::FeedPointerDown({5, 5});
    EXPECT_EQ(Cause(), "input");
    Frames();
    EXPECT_EQ(Still(), 0);  // held
    Input::FeedPointerUp({5, 5});
    Frames(3);  // held, then released in a frame of its own
    EXPECT_EQ(Cause(), "nothing");
}

TEST_F(LoopStillTest, ARoutineThatWaitsOnTimeSaysWhenAndOneFrameOfThatLengthWakesIt) {
    Frames();
    auto& sleeper = SceneObject::Create("Sleeper").Add<Sleeper>();
    sleeper.StartRoutine(sleeper.Sleep(2.5f));
    Frames();
    // The routine began its wait inside StartRoutine, so the one frame since then has already used
    // up part of the 2.5 seconds.
    EXPECT_NEAR(Still(), 2.5 - Time::kFrameTime, 1e-3);
    Time::SetScale(0.5f);
    // The answer is in real seconds: at half speed the same wait takes twice as long.
    EXPECT_NEAR(Still(), 2 * (2.5 - Time::kFrameTime), 1e-3);
    Time::SetScale(1);

    // The host steps the rested time as one frame.
    Loop::Step(static_cast<float>(Still()));
    EXPECT_TRUE(sleeper.woke);
    EXPECT_EQ(Still(), kForever);

    sleeper.StartRoutine(sleeper.Yield());
    EXPECT_EQ(Still(), 0);
    Frames();
    EXPECT_NEAR(Still(), 100, 1e-3);
}

TEST_F(LoopStillTest, WhatTicksOnTheWholeSecondWakesInOneFrameWhenEverItStarted) {
    auto& early = SceneObject::Create("Early").Add<Ticker>();
    auto& late = SceneObject::Create("Late").Add<Ticker>();
    auto& once = SceneObject::Create("Once").Add<Ticker>();
    // The two starts lie half a second apart, at about 0.2 and 0.7 seconds into the test, with no
    // whole second between them. Waits counted from each start would never fall together.
    Pass(0.2f);
    early.StartRoutine(early.Tick());
    Pass(0.5f);
    late.StartRoutine(late.Tick());
    once.StartRoutine(once.Once(3));
    EXPECT_THAT(Cause(), HasSubstr("a routine of Ticker on "));

    // Rested as the window rests: one frame for all the time until the soonest wait is over.
    int wakes = 0;
    for (double left = 10; left > 0;) {
        // A step of no length would leave left as it is and the loop would not end, so each step
        // is at least one frame.
        const double still = std::max(Still(), double{Time::kFrameTime});
        // Counts only the waits that end within the ten seconds; the last step is cut short and
        // does not count. Ten seconds hold ten whole seconds, hence ten wakes.
        wakes += still < left;
        Loop::Step(static_cast<float>(std::min(still, left)));
        left -= still;
    }
    EXPECT_EQ(wakes, 10) << "one frame a second";
    EXPECT_EQ(early.ticks, late.ticks);
    EXPECT_EQ(early.ticks.size(), 10U);
    ASSERT_EQ(once.ticks.size(), 1U);
    EXPECT_EQ(once.ticks[0], early.ticks[2]) << "on the third whole second";
}

TEST_F(LoopStillTest, AnAnimatorRestsWhileItsClipHoldsThePose) {
    SceneObject& box = Build(R"(<object name="Box"/>)");
    auto& animator = box.Add<Animator>();
    // wait has no track and holds for 6 seconds, hop holds until 0.5 and then moves, and sway
    // moves all the time and loops. Each gives the loop a different reason to rest or run.
    animator.SetClips(AnimationSet::Parse(R"(<animator default="wait">
        <clip name="wait" length="6" next="hop"/>
        <clip name="hop"><track position="0: 0 0; 0.5: 0 0; 1: 0 40"/></clip>
        <clip name="sway" loop="true"><track position="0: 0 0; 1: 10 0; 2: 0 0"/></clip>
    </animator>)"));
    Frames(2);  // the pose that it enters with, then one frame on
    EXPECT_NEAR(Still(), 6 - 2 * Time::kFrameTime, 1e-3);
    Loop::Step(static_cast<float>(Still()));
    EXPECT_EQ(animator.StateName(), "hop");
    Frames();
    EXPECT_NEAR(Still(), 0.5 - Time::kFrameTime, 1e-3);  // its first half holds still
    Pass(0.6f);
    // About 0.6 seconds into hop the position is on its way from 0 to 40, so every frame counts.
    EXPECT_EQ(Still(), 0);
    Pass(1);
    EXPECT_EQ(Still(), kForever);  // the clip is over
    animator.Play("sway");
    Frames();
    EXPECT_EQ(Still(), 0);
}

/// Steps at a fixed rate.
class Stepper : public Component {
public:
    int steps = 0;

private:
    void FixedUpdate() override { ++steps; }
};

TEST_F(LoopStillTest, TheFrameAfterALongRestCatchesUpOnAFewFixedStepsAndNotAnHoursWorth) {
    auto& stepper = SceneObject::Create("Stepper").Add<Stepper>();
    Frames();
    const int before = stepper.steps;
    Loop::Step(3600);
    EXPECT_GT(stepper.steps, before);
    // An hour at 50 steps a second would be 180,000 steps. The loop drops nearly all of them.
    EXPECT_LE(stepper.steps - before, 13);
    Pass(1);
    // The second after the rest adds its normal 50, so nothing of the dropped time is made up
    // later.
    EXPECT_NEAR(stepper.steps - before, 13 + 50, 3) << "then at the usual rate";
}

TEST(Keyframes, SayHowLongTheirValueHolds) {
    // Infinity stands for a value that does not change again, as after the last key or when all
    // keys are equal.
    constexpr float kNever = std::numeric_limits<float>::infinity();
    auto number = [](std::string_view text) { return std::stof(std::string(text)); };
    // While the value is changing, the answer is the time asked about: 1.5 gives 1.5. Before the
    // first key its value already applies, so "1: 2; 2: 2; 3: 5" at 0 holds until 2.
    struct Case {
        const char* keys;
        float at;
        float holdsUntil;
    } cases[] = {
        {"0: 1; 1: 1; 2: 3", 0.5f, 1}, {"0: 1; 1: 1; 2: 3", 1.5f, 1.5f}, {"0: 1; 1: 1; 2: 3", 2, kNever},
        {"1: 2; 2: 2; 3: 5", 0, 2},    {"0: 4; 3: 4", 1, kNever},        {"0: 1; 1: 1; 2: 1; 3: 2", 0.2f, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.keys);
        EXPECT_EQ(Keyframes<float>(each.keys, number).HoldsUntil(each.at), each.holdsUntil);
    }
    // A value that steps holds up to the key at which it changes.
    Keyframes<bool> steps("0: 1; 1: 1; 2: 0", [](std::string_view text) { return text == "1"; });
    EXPECT_EQ(steps.HoldsUntil(0.5f), 2);
    EXPECT_EQ(steps.HoldsUntil(1.5f), 2);
}

}  // namespace
}  // namespace pemmle

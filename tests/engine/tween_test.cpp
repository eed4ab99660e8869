/*
 * Runs eases, curves, tweens and sequences on the engine's test clock and compares positions and
 * the order of callbacks at chosen moments. The fixture gives each test one object to move and a
 * list in which callbacks leave their names, so an end that should be silent shows as a missing
 * note. Tweens advance while Pass or Frames runs; only a kill that finishes them takes effect at
 * once.
 */
#include "engine/motion/tween.h"

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// For positions in mid-motion, which carry rounding from many frames. End values are compared
// exactly, as a finished tween must land on its target.
constexpr float kNear = 1e-3f;

TEST(Eases, RunFromZeroToOneWithoutJumps) {
    for (int i = 0; i < static_cast<int>(Ease::Step); ++i) {
        auto ease = static_cast<Ease>(i);
        // Starts below 0 and stops above 1, so a jump at either end is caught too. Steps of 0.001
        // may change the result by 0.06 at most.
        for (float t = -0.01f; t < 1.01f; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.06f) << EnumName(ease) << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
}

TEST(Curves, ReadEasesAndKeys) {
    EXPECT_FLOAT_EQ(Curve::Parse("outquad").Evaluate(0.5f), 0.75f);
    Curve hill = Curve::Parse("0: 0; 0.2: 2; 1: 1");
    EXPECT_FLOAT_EQ(hill.Evaluate(0.2f), 2);
    EXPECT_FLOAT_EQ(hill.Evaluate(5), 1);
    // The curve must not swing above its highest key on the way through it.
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(hill.Evaluate(t), 2 + kNear);
    // Besides unknown names, this refuses keys out of order, two keys at one time and a key
    // without a value.
    for (const char* bad : {"", "Wobbly", "1: 0; 0: 1", "0: 0; 0: 1", "0: 0; 1"}) {
        EXPECT_ANY_THROW(Curve::Parse(bad)) << bad;
    }
}

class TweenTest : public EngineTest {
protected:
    // The text is copied into the callback, which may run long after the caller's string is gone.
    // The fixture is the owner, so KillOwnedBy(this) reaches these calls.
    Action<> Note(std::string what) {
        return {this, [this, what] { notes.push_back(what); }};
    }
    // Linear, so that half the time is half the way and positions can be worked out by hand.
    Tween SlideTo(float x, float seconds) { return Tween::MoveLocalX(box, x, seconds).Ease(Ease::Linear); }
    float X() const { return box->LocalPosition().x; }

    Ref<SceneObject> box = SceneObject::Create("Box");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsFromWhereItIsAfterTheDelayEvenWhenInactive) {
    box->SetActive(false);
    Tween tween = Tween::MoveLocalX(box, 200, 1).Delay(0.5f).OnComplete(Note("done"));
    Pass(0.4f);
    // Moved within the delay, so the tween must start from 100 and not from 0. After 1 s in all,
    // half its motion has passed, and the default ease has covered three quarters: 100 + 0.75 *
    // 100 = 175. The 7 must survive, as only x is tweened.
    box->SetLocalPosition({100, 7});
    Pass(0.6f);
    EXPECT_NEAR(X(), 175, kNear);
    Pass(0.5f);
    EXPECT_EQ(box->LocalPosition(), Vec2(200, 7));
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextFrame) {
    SlideTo(5, 0).OnComplete(Note("done"));
    EXPECT_THAT(notes, IsEmpty());
    Frames();
    EXPECT_EQ(X(), 5);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, YoyoComesBack) {
    SlideTo(100, 1).Loops(2, LoopType::Yoyo).OnLoop(Note("pass")).OnComplete(Note("done"));
    // The way back is 0.2 s old: 100 - 20 = 80. Out and back count as two loops.
    Pass(1.2f);
    EXPECT_NEAR(X(), 80, kNear);
    Pass(1);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("pass", "pass", "done"));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Tween::DelayedCall(0.1f, Note("scaled"));
    Tween::DelayedCall(0.1f, Note("unscaled")).Unscaled();
    Pass(1);
    EXPECT_THAT(notes, ElementsAre("unscaled"));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwner) {
    auto owner = std::make_unique<Tracked>();
    Tween move = SlideTo(100, 1).OnComplete(Note("move"));
    Tween::Fade(box->Add<Image>(), 0, 1).OnComplete(Note("fade"));
    Tween::Value(0, 1, 1, {owner.get(), [](float) {}}).OnComplete(Note("value"));
    Sequence(owner.get()).Interval(1).Call(Note("owned"));
    Sequence(this).Append(SlideTo(5, 1).OnComplete(Note("part"))).Call(Note("the rest"));
    Frames(3);
    // Ends the slide, the fade and the sequence's part, while the sequence itself belongs to the
    // fixture and goes on to its last call.
    Destroy(box);
    owner.reset();
    Pass(2);
    // The tween is long gone and the next one targets a destroyed object; neither may run its
    // callback.
    move.Kill(Finish::Yes);
    SlideTo(1, 0).OnComplete(Note("late"));
    Frames();
    EXPECT_THAT(notes, ElementsAre("the rest"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillsWithOrWithoutCompleting) {
    SlideTo(100, 1).OnComplete(Note("stopped"));
    Tween::DelayedCall(1, Note("called"));
    Pass(0.5f);
    // The slide is found by its target. The delayed call has none and is found by its owner.
    Tween::KillAll(box);
    Tween::KillOwnedBy(this);
    Pass(1);
    EXPECT_NEAR(X(), 50, kNear);
    // Finishing jumps to the end without a frame, even from within the delay.
    SlideTo(7, 1).Delay(3).OnComplete(Note("finished")).Kill(Finish::Yes);
    EXPECT_EQ(X(), 7);
    EXPECT_THAT(notes, ElementsAre("finished"));
}

TEST_F(TweenTest, CallbacksMayKillDestroyAndThrow) {
    Tween self = SlideTo(100, 1).OnComplete(Note("once"));
    self.OnUpdate({this, [&] { self.Kill(Finish::Yes); }});
    Sequence sequence(this);
    // The second call is due at the same moment as the first, so the kill must stop the sequence
    // in the middle of a step.
    sequence.Call({this, [&] { sequence.Kill(); }}).Call(Note("after the kill"));
    Tween::DelayedCall(0, [] { throw std::runtime_error("oops"); });
    Tween::DelayedCall(0, {this, [this] { DestroyNow(box); }});
    SlideTo(1, 0).OnComplete(Note("after the destroy"));
    Frames(2);
    EXPECT_THAT(notes, ElementsAre("once"));
    EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));
}

TEST_F(TweenTest, SequencesKeepTheirOrder) {
    Sequence(this)
        .Append(SlideTo(100, 1))
        .Join(Tween::Scale(box, 2, 0.5f).OnComplete(Note("joined")))
        .Interval(1)
        .Call(Note("call"))
        .Append(SlideTo(0, 1))
        .InsertCall(0.2f, Note("inserted"))
        .OnComplete(Note("done"));
    // The slide ends at 1 s, the pause at 2 s and the way back at 3 s. At 1.5 s only the calls
    // from 0.2 s and 0.5 s have come; at 2.5 s the box is halfway back.
    Pass(1.5f);
    EXPECT_EQ(X(), 100);
    EXPECT_THAT(notes, ElementsAre("inserted", "joined"));
    Pass(1);
    EXPECT_NEAR(X(), 50, kNear);
    Pass(0.5f);
    EXPECT_THAT(notes, ElementsAre("inserted", "joined", "call", "done"));
}

TEST_F(TweenTest, ALoopingSequenceStartsOver) {
    Sequence(this).Call(Note("top")).Append(SlideTo(100, 1)).Append(SlideTo(300, 1)).Loops(Tween::kForever);
    // A round takes 2 s, so this is halfway through the first slide of the second round, which
    // must start from 0 again and not from 300.
    Pass(2.5f);
    EXPECT_NEAR(X(), 50, kNear);
    Pass(1);
    EXPECT_NEAR(X(), 200, kNear);
    EXPECT_THAT(notes, ElementsAre("top", "top"));
}

TEST_F(TweenTest, PathsKeepAnEvenPace) {
    // The path is 10 + 90 = 100 long, so half the time covers 50: 10 to the corner and 40 beyond
    // it.
    Tween::Path(box, {{10, 0}, {10, 90}}, 1).Ease(Ease::Linear);
    Pass(0.5f);
    EXPECT_LT(Distance(box->WorldPosition(), {10, 40}), kNear);
    Pass(0.5f);
    Tween::Path(box, {{10, 90}, {60, 140}, {110, 90}}, 1, PathType::CatmullRom).Ease(Ease::Linear);
    Pass(0.5f);
    EXPECT_LT(Distance(box->WorldPosition(), {60, 140}), 0.01f);
    Pass(0.5f);
    EXPECT_EQ(box->WorldPosition(), Vec2(110, 90));
}

TEST_F(TweenTest, WobblesEndWhereTheyBeganAndSpareTheGamesRandomness) {
    auto expected = Random::Bits();
    // Returns to the state before the draw above, which holds if the test itself started from seed
    // 1. The last check fails if the shake draws from the game's generator.
    Random::Seed(1);
    Tween::PunchPosition(box, {10, 0}, 1, {.elasticity = 0});
    Tween::ShakeScale(box, {1, 1}, 1);
    float furthest = 0;
    for (int i = 0; i < Time::kFramesPerSecond; ++i) {
        Frames();
        EXPECT_GE(X(), 0);
        furthest = std::max(furthest, X());
    }
    EXPECT_NEAR(furthest, 10, 0.1f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box->Scale(), Vec2(1, 1));
    EXPECT_EQ(Random::Bits(), expected);
}

TEST_F(TweenTest, FadesTheGraphicGivenOrTheWholeObject) {
    Image& image = box->Add<Image>();
    SceneObject::Create("Child", box);
    Tween::Fade(image, 0.5f, 0);
    Tween::Fade(box, 0.25f, 0);
    Frames();
    EXPECT_EQ(image.color.a, 0.5f);
    // Nothing here adds a CanvasGroup, so fading the object must do so and leave the image's own
    // colour alone.
    EXPECT_EQ(box->Get<CanvasGroup>()->alpha, 0.25f);
}

// Parameters are passed by value because a coroutine keeps copies of them while it waits;
// references could outlive what they refer to.
Routine SlideThen(Ref<SceneObject> box, Action<> then) {
    co_await Tween::MoveLocalX(box, 1, 0.5f);
    then();
}

TEST_F(TweenTest, CanBeAwaited) {
    box->Add<Component>().StartRoutine(SlideThen(box, Note("on")));
    Pass(0.4f);
    EXPECT_THAT(notes, IsEmpty());
    Pass(0.2f);
    EXPECT_THAT(notes, ElementsAre("on"));
}

}  // namespace
}  // namespace pemmle

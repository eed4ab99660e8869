/*
 * Runs animators on small clip sets written as XML, moves the game's time on and compares poses,
 * state names and rest times. Triggers, parameters and Play choose a state and pose the object at
 * once; passing time then moves it along the tracks. The later tests cover resting: a loop that
 * has played its passes asks for no frames until its next beat, a press or an uncovering. StillFor
 * is the measure of that, where 0 means that frames are wanted now.
 */
#include "engine/motion/animator.h"

#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/layout/fields.h"
#include "engine/motion/animation_set.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kClips = R"(<animator default="idle">
  <include file="motions"/>
  <clip name="idle"/>
  <clip name="slide" next="idle"><track position="0: 0 0; 1: 100 0"/></clip>
  <clip name="tick" loop="true" length="1"><event time="0" call="Hear" argument="a"/>
                                           <event time="0.5" call="Hear" argument="b"/></clip>
  <clip name="lost"><track path="Nobody" scale="0: 1; 1: 2"/></clip>
  <state name="wave" clip="bob"/>
  <on trigger="Go" from="idle" play="slide"/>
  <on parameter="direction" is="-1" play="wave"/>
  <on parameter="pulse" is="false" play="idle"/>
</animator>)";

// Registers its method under the name that the clip's events call, and strings the arguments
// together so that one comparison checks both their number and their order.
struct Ear : Component {
    void Describe(Fields& fields) override { fields.Handler("Hear", this, &Ear::Hear); }
    void Hear(const std::string& what) { heard += what; }
    std::string heard;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { animator.SetClips(AnimationSet::Parse(kClips)); }

    // Must be declared before the animator, which is added to it. Track positions count from this
    // starting place: the 100 at the end of "slide" puts the box at 110.
    SceneObject& box = Build(R"(<object name="Box" pos="10 20"/>)");
    Animator& animator = box.Add<Animator>();
};

TEST_F(AnimatorTest, AWindowShowsItsFirstPoseAtOnceAndRestsWhenDeactivated) {
    SceneObject& window = Build(R"(<object name="Window"><Animator clips="window"/>
        <object name="Dim"><Image color="ink/0.5"/></object><object name="Panel"/></object>)");
    Ref<Animator> clips = window.Get<Animator>();
    Ref<Image> dim = window.Find("Dim")->Get<Image>();
    clips->SetTrigger("show");
    // No frame has passed since the trigger, so the first pose was applied by the trigger itself.
    // Otherwise the dim layer would flash at its layout value.
    EXPECT_EQ(dim->color.a, 0);
    Pass(0.5f);
    EXPECT_EQ(dim->color.a, 0.5f);
    EXPECT_EQ(clips->StateName(), "Idle");
    clips->SetTrigger("hide");
    // One frame more than the clip's length, so that its last pose has surely been reached.
    Pass(clips->ClipLength("hide") + Time::kFrameTime);
    EXPECT_EQ(dim->color.a, 0);
    window.SetActive(false);
    // Hiding left the alpha at 0; deactivating puts back the 0.5 of the layout, ready for the next
    // showing.
    EXPECT_EQ(dim->color.a, 0.5f);
    EXPECT_EQ(window.Find("Panel")->Scale(), Vec2(1, 1));
}

TEST_F(AnimatorTest, DisablingFreezesThePoseAndHoldsTriggers) {
    animator.SetTrigger("Go");
    Pass(0.5f);
    animator.SetEnabled(false);
    Pass(1);
    // Half of "slide" is 50, added to the starting 10. The second spent disabled adds nothing.
    EXPECT_NEAR(box.AnchoredPosition().x, 60, 0.01f);
    animator.SetTrigger("pop");
    EXPECT_EQ(animator.StateName(), "slide");
    animator.SetEnabled(true);
    EXPECT_EQ(animator.StateName(), "pop");
    // "slide" was broken off at 60, yet the box stands at its last key, 10 + 100.
    EXPECT_EQ(box.AnchoredPosition(), Vec2(110, 20));
}

TEST_F(AnimatorTest, FollowsRules) {
    animator.SetInt("direction", -1);
    // The state is already "wave", and this rule holds only from "idle", so the box stays where it
    // was.
    animator.SetTrigger("Go");
    animator.SetTrigger("unheard of");
    Pass(2);
    EXPECT_EQ(animator.StateName(), "wave");
    // The rule asks for false, so true leaves "wave" playing, as the growing scale shows.
    animator.SetBool("pulse", true);
    EXPECT_EQ(box.AnchoredPosition(), Vec2(10, 20));
    Pass(0.5f);
    EXPECT_GT(box.Scale().x, 1);
    animator.SetBool("pulse", false);
    EXPECT_EQ(box.Scale(), Vec2(1, 1));
    animator.Play("slide", 1);
    // "slide" is entered at its end, and the pose is there without a frame passing.
    EXPECT_EQ(box.AnchoredPosition(), Vec2(110, 20));
}

TEST_F(AnimatorTest, FiresEventsEachPassAndCompletesOnce) {
    Ear& ear = box.Add<Ear>();
    animator.Play("tick", {this, [&] { ear.Hear("!"); }});
    Pass(2.2f);
    // The letters fall at 0, 0.5, 1, 1.5 and 2 seconds. At 1 the new pass fires its first event
    // before the completion is told, and the second pass, ending at 2, tells nothing.
    EXPECT_EQ(ear.heard, "aba!ba");
}

constexpr auto kResting = R"(<animator>
  <clip name="beat" loop="true" passes="2" again="3"><track scale="0: 1; 0.5: 2; 1: 1"/></clip>
  <clip name="wait" length="2" next="hop"/>
  <clip name="hop" next="wait" passes="2"><track position="0: 0 0; 0.5: 0 50; 1: 0 0"/></clip>
</animator>)";

TEST_F(AnimatorTest, ALoopWithPassesRestsWhileNobodyPlaysAndBeatsAgainLater) {
    animator.SetClips(AnimationSet::Parse(kResting));
    animator.Play("beat");
    Pass(1.5f);
    EXPECT_FALSE(animator.IsResting());
    EXPECT_EQ(animator.StillFor(), 0);
    Pass(0.6f);  // two passes
    EXPECT_TRUE(animator.IsResting());
    EXPECT_EQ(box.Scale(), Vec2(1, 1));
    // Again after half the while at least, on its next multiple since launch.
    const double still = animator.StillFor();
    // The next multiple of 3 must be at least half of 3 away, so the rest lasts from 1.5 to 4.5
    // seconds. The 0.1 is the part already gone, as 2.1 seconds have passed for two passes of one
    // second.
    EXPECT_GE(still, 1.5 - 0.1);
    EXPECT_LE(still, 4.5 - 0.1 + 0.05);
    // Stops a tenth of a second short of the beat; the next step goes a tenth past it.
    Pass(static_cast<float>(still) - 0.1f);
    EXPECT_TRUE(animator.IsResting());
    Pass(0.2f);
    EXPECT_FALSE(animator.IsResting());
    Pass(1.5f);
    EXPECT_GT(box.Scale().x, 1.5f);  // the pass after the rest moves

    // The player's press counts the passes anew.
    Pass(0.6f);
    ASSERT_TRUE(animator.IsResting());
    // The press is far off the screen and hits nothing, so any press wakes the loop.
    Input::FeedPointerDown({-500, -500});
    Input::FeedPointerUp({-500, -500});
    Frames(4);
    EXPECT_FALSE(animator.IsResting());
    // Less than two full passes since the press, so it must still play; half a second more
    // completes them.
    Pass(1.6f);
    EXPECT_FALSE(animator.IsResting());
    Pass(0.5f);
    EXPECT_TRUE(animator.IsResting());
}

TEST_F(AnimatorTest, CallsThatComeBackAfterTheSameWhileBeatTogether) {
    animator.SetClips(AnimationSet::Parse(kResting));
    Animator& other = Build(R"(<object name="Other"/>)").Add<Animator>();
    other.SetClips(AnimationSet::Parse(kResting));
    animator.Play("beat");
    Pass(0.7f);
    other.Play("beat");
    // Long enough for both to have beaten and come to rest again. Beats fall on multiples counted
    // from launch, not from each start, so the 0.7 seconds between the two do not matter.
    Pass(8);
    ASSERT_TRUE(animator.IsResting());
    ASSERT_TRUE(other.IsResting());
    EXPECT_NEAR(animator.StillFor(), other.StillFor(), 1e-6) << "started at different times, they beat in one frame";
}

TEST_F(AnimatorTest, UnderAWindowALoopEndsItsPassAndRestsAndHiddenWholeItHoldsStill) {
    animator.SetClips(AnimationSet::Parse(kResting));
    animator.Play("beat");
    Pass(0.3f);
    box.SetCover(Cover::Window);
    // The pass that has begun is still to be finished, so frames are wanted for now.
    EXPECT_EQ(animator.StillFor(), 0);
    // 1.1 seconds in all: one pass is enough to rest under a window, where two are needed
    // otherwise.
    Pass(0.8f);
    EXPECT_TRUE(animator.IsResting());
    EXPECT_EQ(animator.StillFor(), Component::kStillForever);
    // Longer than the 4.5 seconds that an uncovered loop could rest at most.
    Pass(5);
    EXPECT_TRUE(animator.IsResting());  // nothing calls from under a window
    box.SetCover(Cover::None);
    Frames();
    EXPECT_FALSE(animator.IsResting());

    // Stops in the middle of a pass, so that a frozen scale can be told from the resting one.
    Pass(0.25f);
    const Vec2 scale = box.Scale();
    SceneObject& child = Build(R"(<object name="Child"/>)", box);
    box.SetCover(Cover::Whole);
    EXPECT_EQ(animator.StillFor(), Component::kStillForever);
    EXPECT_EQ(child.CoverInScene(), Cover::Whole);
    Pass(2);
    EXPECT_EQ(box.Scale(), scale);
    box.SetCover(Cover::None);
    Frames();
    EXPECT_NE(box.Scale(), scale);
}

TEST_F(AnimatorTest, AStateThatHoldsStopsWhereItIsUnderAWindowAndGoesOnFromThere) {
    animator.SetClips(AnimationSet::Parse(R"(<animator>
      <clip name="drift" next="back" passes="2" holds="true"><track position="0: 0 0; 4: 400 0"/></clip>
      <clip name="back" next="drift" passes="2" holds="true"><track position="0: 400 0; 4: 0 0"/></clip>
    </animator>)"));
    animator.Play("drift");
    Pass(1);
    box.SetCover(Cover::Window);
    Frames();
    EXPECT_EQ(animator.StillFor(), Component::kStillForever);
    const float x = box.AnchoredPosition().x;
    Pass(5);
    // Each leg moves 100 a second. Running on to the end would have put the box at 410, which the
    // check against 400 below would also catch.
    EXPECT_EQ(box.AnchoredPosition().x, x) << "not to the end of the leg";
    box.SetCover(Cover::None);
    Pass(1);
    EXPECT_GT(box.AnchoredPosition().x, x);
    EXPECT_LT(box.AnchoredPosition().x, 400);
    EXPECT_THROW(AnimationSet::Parse(R"(<animator><clip name="a" holds="true"/></animator>)"), std::exception)
        << "holds needs the passes";
}

TEST_F(AnimatorTest, AStateThatAnotherLeadsToRestsBeforeItIsEnteredOnceItsPassesArePlayed) {
    animator.SetClips(AnimationSet::Parse(kResting));
    animator.Play("wait");
    // The third "wait" has outlasted its 2 seconds, but "hop" has used both its passes, so it is
    // not entered again.
    Pass(2 + 1 + 2 + 1 + 2.5f);  // wait, hop, wait, hop, wait
    EXPECT_EQ(animator.StateName(), "wait");
    EXPECT_TRUE(animator.IsResting());
    EXPECT_EQ(animator.StillFor(), Component::kStillForever);
    EXPECT_EQ(box.AnchoredPosition(), Vec2(10, 20));
    // A key counts as the player's doing just as a press does. The wait is long over, so "hop"
    // follows within two frames.
    Input::FeedKey(Key::Enter);
    Frames(2);
    EXPECT_EQ(animator.StateName(), "hop");
}

TEST_F(AnimatorTest, AMissingObjectIsReportedOnce) {
    animator.Play("lost");
    // The track looks in vain on several frames, but only one message may come of it.
    Frames(5);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("clips:7: there is no \"Nobody\"")));
}

TEST_F(AnimatorTest, MistakesNameFileAndLine) {
    for (std::string line : {R"(<clop name="a"/>)", R"(<clip name="a" lop="true"/>)", R"(<clip name="a" next="b"/>)",
                             R"(<clip name="a"><track scale="0: 1; 1: 2 Wobbly"/></clip>)",
                             R"(<clip name="a"><track sprite="no_such_picture"/></clip>)",
                             R"(<clip name="a"/><clip name="a"/>)", R"(<include file="no_such_file"/>)", "<clip <"}) {
        // The line under test is put second, after the opening tag, hence the 2 in each message.
        EXPECT_THAT([&] { AnimationSet::Parse("<animator>\n" + line + "\n</animator>", "bad"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr("bad:2: ")))
            << line;
    }
}

TEST_F(AnimatorTest, EveryShippedFileLoads) {
    for (const AssetFile& file : Assets::List<AnimationSet>()) EXPECT_NO_THROW(AnimationSet::Load(file)) << file.name;
}

}  // namespace
}  // namespace pemmle

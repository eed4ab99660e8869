#include "engine/motion/animator.h"

#include "engine/draw/image.h"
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

struct Ear : Component {
    void Describe(Fields& fields) override { fields.Handler("Hear", this, &Ear::Hear); }
    void Hear(const std::string& what) { heard += what; }
    std::string heard;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { animator.SetClips(AnimationSet::Parse(kClips)); }

    SceneObject& box = Build(R"(<object name="Box" pos="10 20"/>)");
    Animator& animator = box.Add<Animator>();
};

TEST_F(AnimatorTest, AWindowShowsItsFirstPoseAtOnceAndRestsWhenDeactivated) {
    SceneObject& window = Build(R"(<object name="Window"><Animator clips="window"/>
        <object name="Dim"><Image color="ink/0.5"/></object><object name="Panel"/></object>)");
    Ref<Animator> clips = window.Get<Animator>();
    Ref<Image> dim = window.Find("Dim")->Get<Image>();
    clips->SetTrigger("show");
    EXPECT_EQ(dim->color.a, 0);
    Pass(0.5f);
    EXPECT_EQ(dim->color.a, 0.5f);
    EXPECT_EQ(clips->StateName(), "Idle");
    clips->SetTrigger("hide");
    Pass(clips->ClipLength("hide") + Time::kFrameTime);
    EXPECT_EQ(dim->color.a, 0);
    window.SetActive(false);
    EXPECT_EQ(dim->color.a, 0.5f);
    EXPECT_EQ(window.Find("Panel")->Scale(), Vec2(1, 1));
}

TEST_F(AnimatorTest, DisablingFreezesThePoseAndHoldsTriggers) {
    animator.SetTrigger("Go");
    Pass(0.5f);
    animator.SetEnabled(false);
    Pass(1);
    EXPECT_NEAR(box.AnchoredPosition().x, 60, 0.01f);
    animator.SetTrigger("pop");
    EXPECT_EQ(animator.StateName(), "slide");
    animator.SetEnabled(true);
    EXPECT_EQ(animator.StateName(), "pop");
    EXPECT_EQ(box.AnchoredPosition(), Vec2(110, 20));
}

TEST_F(AnimatorTest, FollowsRules) {
    animator.SetInt("direction", -1);
    animator.SetTrigger("Go");
    animator.SetTrigger("unheard of");
    Pass(2);
    EXPECT_EQ(animator.StateName(), "wave");
    animator.SetBool("pulse", true);
    EXPECT_EQ(box.AnchoredPosition(), Vec2(10, 20));
    Pass(0.5f);
    EXPECT_GT(box.Scale().x, 1);
    animator.SetBool("pulse", false);
    EXPECT_EQ(box.Scale(), Vec2(1, 1));
    animator.Play("slide", 1);
    EXPECT_EQ(box.AnchoredPosition(), Vec2(110, 20));
}

TEST_F(AnimatorTest, FiresEventsEachPassAndCompletesOnce) {
    Ear& ear = box.Add<Ear>();
    animator.Play("tick", {this, [&] { ear.Hear("!"); }});
    Pass(2.2f);
    EXPECT_EQ(ear.heard, "aba!ba");
}

TEST_F(AnimatorTest, AMissingObjectIsReportedOnce) {
    animator.Play("lost");
    Frames(5);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("clips:7: there is no \"Nobody\"")));
}

TEST_F(AnimatorTest, MistakesNameFileAndLine) {
    for (std::string line : {R"(<clop name="a"/>)", R"(<clip name="a" lop="true"/>)", R"(<clip name="a" next="b"/>)",
                             R"(<clip name="a"><track scale="0: 1; 1: 2 Wobbly"/></clip>)",
                             R"(<clip name="a"><track sprite="no_such_picture"/></clip>)",
                             R"(<clip name="a"/><clip name="a"/>)", R"(<include file="no_such_file"/>)", "<clip <"}) {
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

/*
 * Checks the life of scene objects: the order of their hooks, destruction, reparenting, routines,
 * signals and loading. HookSpy writes each hook and spoken word, with its object's name, to one
 * shared list. Heard returns that list and empties it, so each check covers only what happened
 * since the one before, and a skipped call would spill into the next.
 */
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lives outside the spies, because what they say while being destroyed must outlast them.
std::vector<std::string> heard;

std::vector<std::string> Heard() {
    return std::exchange(heard, {});
}

class HookSpy : public Component {
public:
    // The callbacks start as empty lambdas, since calling a std::function that holds nothing
    // throws.
    std::function<void()> onCreate = [] {};
    std::function<void()> onUpdate = [] {};

    // Waits after the last number as well, so a caller that awaits it goes on 0.1 seconds after
    // that number.
    Routine Count(int times) {
        for (int i = 1; i <= times; ++i) {
            Say(std::to_string(i));
            co_await Seconds(0.1f);
        }
    }
    Routine CountThenSpeak() {
        co_await Count(2);
        Say("done");
    }
    // The shared pointer lives in the routine's own frame, so its use count tells when that frame
    // has been freed.
    Routine DestroyOwner(std::shared_ptr<int> /*held*/) {
        co_await NextFrame();
        DestroyNow(Object());
        Say("still here");
        co_await NextFrame();
        Say("too late");
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    Routine AwaitFailure() {
        co_await Fail();
        Say("not reached");
    }
    void Say(const std::string& what) { heard.push_back(Object().Name() + " " + what); }

private:
    void OnCreate() override {
        Say("create");
        onCreate();
    }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void Update() override { onUpdate(); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};
PEMMLE_COMPONENT(HookSpy);

class SceneTree : public EngineTest {
protected:
    static HookSpy& StartedSpy(std::string name) {
        // The frame lets create, enable and start happen here, and the list is then cleared, so
        // tests that use this spy see only what they cause.
        auto& spy = SceneObject::Create(std::move(name)).Add<HookSpy>();
        Frames();
        heard.clear();
        return spy;
    }
    // Objects torn down after the previous test may have added their last words to the shared
    // list.
    void SetUp() override { heard.clear(); }
};

TEST_F(SceneTree, HooksRunInPhasesAndOnlyOnActiveObjects) {
    auto& a = Build(R"(<object name="a"><HookSpy/>
        <object name="b"><HookSpy/></object> <object name="c" active="false"><HookSpy/></object></object>)");
    // The whole tree is created before any of it is enabled, so a hook that runs on enabling can
    // count on the other objects. The inactive c is silent.
    EXPECT_THAT(Heard(), ElementsAre("a create", "b create", "a enable", "b enable"));
    Frames(2);
    EXPECT_THAT(Heard(), ElementsAre("a start", "b start"));

    Ref<SceneObject> b = a.Find("b");
    // Disables at once but destroys on the next frame; until then references to the objects still
    // hold.
    Destroy(a);
    EXPECT_THAT(Heard(), ElementsAre("a disable", "b disable"));
    EXPECT_TRUE(b);
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("a destroy", "b destroy"));
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Name(), std::logic_error);
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(SceneTree, AnObjectThatHidesItselfWhileBeingCreatedIsNotEnabled) {
    auto& object = Build(R"(<object name="a" active="false"><HookSpy/></object>)");
    // An inactive object has not run its create hook yet, so the callback can still be set and
    // runs inside SetActive(true).
    object.Get<HookSpy>()->onCreate = [&] { object.SetActive(false); };
    object.SetActive(true);
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("a create"));
}

TEST_F(SceneTree, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    StartedSpy("a").onUpdate = [] { throw std::out_of_range("no such cell"); };
    TakeExceptions();
    auto& later = SceneObject::Create("b").Add<HookSpy>();
    later.onUpdate = [&] { later.Say("update"); };
    Frames();
    // The spy b was added after the one that throws, and its update must still run in the same
    // frame.
    EXPECT_EQ(Heard().back(), "b update");
    EXPECT_THAT(TakeExceptions(), ElementsAre("out_of_range: no such cell"));
}

TEST_F(SceneTree, ReparentingCanKeepTheWorldPlacement) {
    auto& root = Build(R"(<object size="1000 1000">
        <object name="from" pos="100 0" size="200 200" scale="2" rotation="90">
            <object name="moved" anchor="right" size="40 20"/></object>
        <object name="to" anchor="top" scale="0.5"/></object>)");
    Ref<SceneObject> moved = root.Find("moved");
    moved->SetParent(root.Find("to"), Keep::World);
    // The anchor puts moved 100 to the right of from's centre. Scaled by 2 and turned by 90
    // degrees that is 200 upward, and from stands at (100, 0).
    EXPECT_LT(Distance(moved->WorldPosition(), {100, 200}), 0.01f);
    // The world scale of 2 under a parent scaled by 0.5 needs a local scale of 4.
    EXPECT_EQ(moved->Scale(), Vec2(4, 4));
    EXPECT_EQ(moved->Rotation(), 90);
    // An object cannot go below its own descendant.
    EXPECT_THROW(root.SetParent(moved), std::logic_error);
}

TEST_F(SceneTree, RoutinesRunAtOnceNestAndFollowScaledTime) {
    auto& spy = StartedSpy("a");
    RoutineHandle routine = spy.StartRoutine(spy.CountThenSpeak());
    // The first number comes inside StartRoutine, before any frame.
    EXPECT_THAT(Heard(), ElementsAre("a 1"));
    Time::SetScale(0);
    // At scale 0 a whole second passes without bringing the 0.1 second wait any nearer.
    Pass(1);
    Time::SetScale(1);
    Frames(2);
    EXPECT_THAT(Heard(), IsEmpty());
    Frames(4);
    EXPECT_THAT(Heard(), ElementsAre("a 2", "a done"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTree, DeactivationEndsRoutinesForGoodAndNoneStartsMeanwhile) {
    auto& spy = StartedSpy("a");
    spy.StartRoutine(spy.Count(3));
    spy.Object().SetActive(false);
    // Starting a routine on an inactive object does nothing: not even its first number is heard.
    // Nor does the earlier one go on once the object is active again.
    spy.StartRoutine(spy.Count(3));
    spy.Object().SetActive(true);
    Pass(1);
    EXPECT_THAT(Heard(), ElementsAre("a 1", "a disable", "a enable"));
}

TEST_F(SceneTree, ARoutineThatDestroysItsOwnerRunsToItsNextWait) {
    auto& spy = StartedSpy("a");
    auto held = std::make_shared<int>();
    spy.StartRoutine(spy.DestroyOwner(held));
    Frames(3);
    // The component stays usable after DestroyNow until the routine waits again; at that wait it
    // ends, and "too late" is not said.
    EXPECT_THAT(Heard(), ElementsAre("a disable", "a destroy", "a still here"));
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(SceneTree, AFailureInANestedRoutineEndsItsCaller) {
    auto& spy = StartedSpy("a");
    spy.StartRoutine(spy.AwaitFailure());
    Frames(2);
    EXPECT_THAT(Heard(), IsEmpty());
    // The failure passes through both routines but is logged once.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("boom")));
}

TEST_F(SceneTree, ListenersMayBeRemovedOrDestroyedDuringACall) {
    auto& a = StartedSpy("a");
    auto& b = StartedSpy("b");
    auto& c = StartedSpy("c");
    Signal<const std::string&> signal;
    signal.Add({&a, [&](const std::string&) {
                    signal.RemoveAll(&a);
                    DestroyNow(b.Object());
                }});
    signal.Add({&b, &HookSpy::Say});
    signal.Add({&c, &HookSpy::Say});
    // This same listener is already there, so AddOnce adds nothing and c hears "hi" a single time.
    signal.AddOnce({&c, &HookSpy::Say});
    signal("hi");
    // The first listener destroys b during the call, so b's own listener is skipped although it
    // was there when the call began.
    EXPECT_THAT(Heard(), ElementsAre("b disable", "b destroy", "c hi"));
    signal.Remove({&c, &HookSpy::Say});
    EXPECT_EQ(signal.Count(), 0);
}

TEST_F(SceneTree, ASceneWaitsForActivationAndSparesWhatIsKept) {
    Assets::Mount("tests/engine/assets/layouts");
    Scenes::KeepAcrossScenes(StartedSpy("kept").Object());
    StartedSpy("leaving");

    // The name is matched without regard to case; the active scene is later called "Sample".
    auto load = Scenes::Load("SAMPLE", /*allowActivation=*/false);
    Frames(5);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    // The load stops at kReady and leaves the old scene untouched until activation is allowed.
    EXPECT_THAT(Heard(), IsEmpty());
    load->allowActivation = true;
    Frames();
    // One frame does the whole change: the old scene goes first, then the new one is created,
    // enabled and started. The kept object hears nothing.
    EXPECT_THAT(Heard(), ElementsAre("leaving disable", "leaving destroy", "x create", "y create", "x enable",
                                     "y enable", "x start", "y start"));
    EXPECT_EQ(Scenes::ActiveName(), "Sample");
    EXPECT_TRUE(Scenes::Find("kept"));

    auto missing = Scenes::Load("Nowhere");
    Frames(2);
    EXPECT_TRUE(missing->failed);
    // A failed load leaves the current scene in place.
    EXPECT_TRUE(Scenes::Find("x"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SceneTree, ALoadAnswersOnALaterFrameAndOnlyToALivingOwner) {
    Assets::Mount("tests/engine/assets/layouts");
    for (HookSpy* spy : {&StartedSpy("stays"), &StartedSpy("goes")}) {
        // The callback holds a bare pointer to the spy, which is sound only because the spy is
        // also its owner: once the owner is destroyed, the callback is dropped.
        Assets::LoadAsync<Layout>("CARD.prefab", {spy, [spy](Asset<Layout> card) { spy->Say(card->name); }});
    }
    DestroyNow(Scenes::Find("goes"));
    EXPECT_THAT(Heard(), ElementsAre("goes disable", "goes destroy"));
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("stays Card"));
}

}  // namespace
}  // namespace pemmle

// Events, commands and the state machine.
#include "framework/commands/command_binder.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/system_manager.h"
#include "framework/events/event_key.h"
#include "framework/events/global_events.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using namespace EventDispatcher;
using testing::ElementsAre;
using testing::SizeIs;

using Events = EngineTest;
using Commands = EngineTest;

// Deriving from Tracked ties a callback to its owner's life, so the dispatcher can skip it once
// the listener is destroyed.
struct Listener : Tracked {
    void Hear() { ++heard; }
    void HearOnce() {
        ++heard;
        // Removal compares owner and method, so a newly built pair finds the entry that was added
        // earlier.
        RemoveEventListener(GlobalEvents::ShowBanner, {this, &Listener::HearOnce});
    }

    int heard = 0;
};

void Fail() {
    throw std::runtime_error("broken");
}

// The first trigger gives twice 2 and other 1. One removal takes away a single entry, so the
// second trigger brings them to 3 and 2. HideBanner has no listener here and changes nothing.
TEST_F(Events, DuplicatesRunTwiceAndAreRemovedOneAtATimeByOwnerAndMethod) {
    Listener twice, other;
    for (Listener* each : {&twice, &twice, &other}) AddEventListener(GlobalEvents::ShowBanner, {each, &Listener::Hear});
    TriggerEvent(GlobalEvents::ShowBanner);
    RemoveEventListener(GlobalEvents::ShowBanner, {&twice, &Listener::Hear});
    TriggerEvent(GlobalEvents::ShowBanner);
    TriggerEvent(GlobalEvents::HideBanner);
    EXPECT_EQ(twice.heard, 3);
    EXPECT_EQ(other.heard, 2);
}

// A trigger works on the listeners it began with: joining, added halfway, waits for the next one.
// The owner destroyed halfway is passed over in the same trigger, since calling into it would
// touch freed memory.
TEST_F(Events, ChangesDuringATriggerCountFromTheNextButADeadOwnerIsSkippedAtOnce) {
    Listener leaving, joining;
    auto dying = std::make_unique<Listener>();
    AddEventListener(GlobalEvents::ShowBanner, {&leaving, &Listener::HearOnce});
    AddEventListener(GlobalEvents::ShowBanner,
                     {this, [&] {
                          dying.reset();
                          AddEventListener(GlobalEvents::ShowBanner, {&joining, &Listener::Hear});
                      }});
    AddEventListener(GlobalEvents::ShowBanner, {dying.get(), [] { ADD_FAILURE(); }});
    TriggerEvent(GlobalEvents::ShowBanner);
    EXPECT_EQ(joining.heard, 0);
    // The middle listener runs again and adds joining a second time, but that entry does not count
    // yet, so joining hears this trigger once.
    TriggerEvent(GlobalEvents::ShowBanner);
    EXPECT_EQ(leaving.heard, 1);
    EXPECT_EQ(joining.heard, 1);
}

// A GlobalEvents listener that throws is logged and the next one still runs. An EventKey trigger
// lets the exception out to its caller and ends there, so later hears one call of the two.
TEST_F(Events, OnlyTheNamedBusContainsAFailingListener) {
    LoggerHelper::Init(true);
    Listener later;
    AddEventListener(GlobalEvents::RemoveAd, &Fail);
    AddEventListener(GlobalEvents::RemoveAd, {&later, &Listener::Hear});
    AddEventListener(EventKey::E_TileGameOpen, &Fail);
    AddEventListener(EventKey::E_TileGameOpen, {&later, &Listener::Hear});

    TriggerEvent(GlobalEvents::RemoveAd);
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    EXPECT_THROW(TriggerEvent(EventKey::E_TileGameOpen), std::runtime_error);
    EXPECT_EQ(later.heard, 1);
}

// Logs its life cycle and the text it is given. The log is held by reference and must outlive the
// command, which may be released late.
struct EchoCommand : ICommand {
    explicit EchoCommand(std::vector<std::string>& log) : log(log) {}
    void Initialize() override { log.push_back("bound"); }
    void Release() override { log.push_back("released"); }
    void Execute() override {
        // A dispatch without data, or with data of another type, makes the command throw.
        if (!DataAs<std::string>()) Fail();
        log.push_back(*DataAs<std::string>());
    }

    std::vector<std::string>& log;
};

// A second binding takes the place of the first without releasing it, so replaced holds just
// "bound". A string literal arrives as std::string, and a dispatch after the removal does nothing.
TEST_F(Commands, EachDispatchHasItsOwnDataAndOnlyRemovalReleases) {
    std::vector<std::string> replaced, current;
    CommandBinder::AddBinding(GameEvent::Login, std::make_shared<EchoCommand>(replaced));
    CommandBinder::AddBinding(GameEvent::Login, std::make_shared<EchoCommand>(current));
    CommandBinder::DispatchBinding(GameEvent::Login, "literal");
    CommandBinder::DispatchBinding(GameEvent::Login, std::string("string"));
    CommandBinder::RemoveBinding(GameEvent::Login);
    CommandBinder::DispatchBinding(GameEvent::Login, "unbound");
    EXPECT_THAT(replaced, ElementsAre("bound"));
    EXPECT_THAT(current, ElementsAre("bound", "literal", "string", "released"));
}

TEST_F(Commands, AFailureIsContainedAndLoggedInEveryBuild) {
    std::vector<std::string> log;
    CommandBinder::AddBinding(GameEvent::Login, std::make_shared<EchoCommand>(log));
    for (bool debug : {false, true}) {
        LoggerHelper::Init(debug);
        // No data is sent, so the command throws. The exception must end in the log and not reach
        // this loop, in either mode.
        CommandBinder::DispatchBinding(GameEvent::Login);
        EXPECT_THAT(TakeExceptions(), SizeIs(1)) << (debug ? "in debug mode" : "in a release");
    }
}

// A state that can be entered only while open is true.
struct Gate : BaseState {
    bool CheckCondition() override { return open; }
    bool open = false;
};

TEST(StateMachine, MovesToTheFirstSuccessorThatAgreesAndOtherwiseStays) {
    StateMachine machine;
    Gate head, left, right;
    bool finished = false;
    machine.AddHeadState(head.Init(machine));
    machine.LinkState(head, left.Init(machine));
    machine.LinkState(head, right.Init(machine));
    machine.OnLastStateCompleted({&machine, [&] { finished = true; }});

    machine.StartRun();
    // A head state that refuses leaves the machine without a current state, and StartRun may be
    // called again later.
    EXPECT_FALSE(machine.CurrentState());
    head.open = true;
    machine.StartRun();
    // Head is complete, but both successors are closed, so the machine stays on it.
    machine.TriggerEvent(StateMachine::Event_CompleteCurState);
    EXPECT_EQ(machine.CurrentState().Get(), &head);

    right.open = true;
    // Left comes first and is closed, so right is taken. The second call changes nothing, because
    // right is still busy.
    machine.Next();
    machine.Next();
    EXPECT_TRUE(right.IsBusying());
    EXPECT_FALSE(finished);
    // Right has no successor, so completing it finishes the machine.
    right.Complete();
    EXPECT_TRUE(finished);
}

// Its empty InitSystem does not report completion, so the system stays unfinished until
// OnCompleted is called from outside.
struct SlowSystem : ISystem {
    void InitSystem() override {}
};
struct QuickSystem : ISystem {};

TEST(Systems, StartOneAfterAnotherInTheOrderInstalled) {
    SystemManager manager;
    EXPECT_FALSE(manager.GetSystem<SlowSystem>());
    manager.InstallSystem<SlowSystem>();
    // Installing the same type twice still needs just one OnCompleted below.
    manager.InstallSystem<SlowSystem>();
    manager.InstallSystem<QuickSystem>();
    manager.Init();
    // QuickSystem must not have started yet, as it waits for the one before it.
    EXPECT_FALSE(manager.GetSystem<QuickSystem>()->CanExit());
    manager.GetSystem<SlowSystem>()->OnCompleted();
    EXPECT_TRUE(manager.GetSystem<QuickSystem>()->CanExit());
}

TEST_F(Events, ACleanupSparesOnlyThePermanentOnes) {
    Listener listener;
    for (auto event : {GlobalEvents::ShowBanner, GlobalEvents::HideBanner}) {
        AddEventListener(event, {&listener, &Listener::Hear});
    }
    MarkAsPermanent(GlobalEvents::HideBanner);
    Cleanup();
    EXPECT_FALSE(ContainsEvent(GlobalEvents::ShowBanner));
    EXPECT_TRUE(ContainsEvent(GlobalEvents::HideBanner));
}

// Adding the pair twice leaves one entry. PostCommand does not reach it, Notify does, and after
// the removal a second Notify finds nobody, which makes one hearing in all.
TEST_F(Commands, ADataListenerIsListedOnceAndHearsOnlyNotifications) {
    constexpr ChannelCommand<> kChanged{"changed"};
    Listener listener;
    for (int i = 0; i < 2; ++i) CommandChannel::AddDataListener(kChanged, {&listener, &Listener::Hear});
    CommandChannel::PostCommand(kChanged);
    CommandChannel::Notify(kChanged);
    CommandChannel::RemoveDataListener(kChanged, {&listener, &Listener::Hear});
    CommandChannel::Notify(kChanged);
    EXPECT_EQ(listener.heard, 1);
}

}  // namespace
}  // namespace pemmle

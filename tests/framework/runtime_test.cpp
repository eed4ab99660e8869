// Timers, jobs, task queues, pools and singletons.
#include <atomic>
#include <thread>

#include "framework/events/global_events.h"
#include "framework/runtime/async_task_manager.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/prefab_pool.h"
#include "framework/runtime/priority_queue.h"
#include "framework/runtime/sequence_task.h"
#include "framework/runtime/simple_object_pool.h"
#include "framework/runtime/smart_queue.h"
#include "framework/runtime/task_pool.h"
#include "framework/runtime/time_out_callback.h"
#include "framework/runtime/timer.h"
#include "framework/runtime/timer_trigger.h"
#include "framework/runtime/timers_manager.h"
#include "framework/states/comm_task_state.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;

class Runtime : public EngineTest {
public:
    void Count() { ++count; }

protected:
    // Names the same owner and method each time. Callback timers are looked up by that pair, so a
    // new Counter() reaches the timer set with an earlier one.
    Action<> Counter() { return {this, &Runtime::Count}; }
    Action<> Note(char letter) {
        return {this, [this, letter] { notes += letter; }};
    }
    // Makes a new object at each call, so two hosts can be hidden or destroyed independently.
    static Component& Host() { return SceneObject::Create("Host").Add<Component>(); }

    int count = 0;
    std::string notes;
};

// Switching the host off drops 'b' for good, and 'd', scheduled while it is off, does not run
// either, even though the host comes back. A delay of 0 still waits for a frame, so 'c' is not
// noted at once.
TEST_F(Runtime, ADelayIsDroppedWithItsHost) {
    Component& hidden = Host();
    Timer::Schedule(&Host(), 0.5f, [this] { notes += 'a'; });
    Timer::Schedule(&hidden, 0.5f, Note('b'));
    Timer::Schedule(Loom::Current(), 0, Note('c'));
    hidden.Object().SetActive(false);
    Timer::Schedule(&hidden, 0.5f, Note('d'));
    hidden.Object().SetActive(true);
    EXPECT_EQ(notes, "");
    Pass(0.4f);
    EXPECT_EQ(notes, "c");
    Pass(0.2f);
    EXPECT_EQ(notes, "ca");
}

TEST_F(Runtime, ACallbackTimerThatLandsExactlyOnItsIntervalStillFires) {
    // The static calls act on this living manager, so it has to exist before a timer is set.
    TimersManager timers;
    TimersManager::SetTimer(1, Counter());
    // Two steps of 0.5 add up to exactly 1, so the comparison with the interval must include
    // equality. The remaining steps show that it fires once.
    for (int i = 0; i < 8; ++i) timers.Execute(0.5f);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(TimersManager::IsTimerActive(Counter()));
}

TEST_F(Runtime, TimersAddedAsAListJoinThoseOfTheSameCallback) {
    TimersManager timers;
    TimersManager::SetTimer(1, Counter());
    // An entry holds interval, cycles and callback. The two cycles of the first join the one set
    // above, giving 3; the entries with a zero interval or zero cycles add nothing.
    TimersManager::AddTimers({{1, 2, Counter()}, {0, 1, Counter()}, {1, 0, Counter()}});
    for (int i = 0; i < 4; ++i) timers.Execute(1.1f);
    EXPECT_EQ(count, 3);
}

TEST_F(Runtime, CallbackTimersAreReplacedAndClearedByTheirCallback) {
    TimersManager timers;
    TimersManager::SetTimer(0.1f, Counter());
    // Replaces the 0.1-second timer of the same callback, which would otherwise have fired in the
    // first step.
    TimersManager::SetLoopableTimer(1, Counter());
    // An interval of 0 neither fires nor disturbs the loop that is already set.
    TimersManager::SetTimer(0, Counter());
    timers.Execute(0.5f);
    EXPECT_EQ(count, 0);
    // 2.5 seconds have now gathered, enough for two firings, but one frame gives one. The 1.5 left
    // over fire again in the next frame, even with a step of 0.
    timers.Execute(2);
    EXPECT_EQ(count, 1) << "once a frame at most";
    timers.Execute(0);
    EXPECT_EQ(count, 2) << "the excess carries over";
    TimersManager::ClearTimer(Counter());
    timers.Execute(5);
    EXPECT_EQ(count, 2);
}

TEST_F(Runtime, ACallbackMaySetItsOwnTimerAgainOrShutTheModule) {
    TimersManager timers;
    // Declared first and captured by reference, because the callback passes itself back to
    // SetTimer and has to be alive whenever it runs.
    Action<> again;
    // Runs in the middle of Execute, so the manager must cope with its list being changed or
    // emptied there. The third firing shuts it, and the two frames after that add nothing.
    again = {this, [&] { ++count < 3 ? TimersManager::SetTimer(1, again) : timers.Shut(); }};
    TimersManager::SetTimer(1, again);
    TimersManager::SetLoopableTimer(1, Note('x'));
    for (int i = 0; i < 5; ++i) timers.Execute(1.5f);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(notes, "xxx");
}

// Both live triggers are still silent after eight frames and end within the next three, though one
// was given 0.2333 and the other 0.3: the end waits for a tick. The third is dropped with its
// owner.
TEST_F(Runtime, TriggersEndOnTheirTickUnlessTheirOwnerIsGone) {
    Component& owner = Host();
    TimerTrigger(0.2333f, Note('a')).Run();
    TimerTrigger(0.3f, Note('b')).Run();
    TimerTrigger(0.1f, Note('c'), owner).Run();
    Destroy(owner.Object());
    Frames(8);
    EXPECT_EQ(notes, "");
    Frames(3);
    EXPECT_EQ(notes, "ab");
}

// A delay of -1 runs within the call. Later delays count from the step before, so 'b' is due at
// 0.15 seconds and 'c' at 0.3.
TEST_F(Runtime, ASequenceRunsItsFirstStepAtOnceAndSpacesTheRest) {
    SequenceTask task;
    task.InsertCallback(-1, Note('a'));
    task.InsertCallback(0.15f, Note('b'));
    task.InsertCallback(0.15f, Note('c'));
    EXPECT_EQ(notes, "a");
    Pass(0.2f);
    EXPECT_EQ(notes, "ab");
    Pass(0.2f);
    EXPECT_EQ(notes, "abc");
}

TEST_F(Runtime, JobsAreBoundedAndAnswerOnTheMainThread) {
    std::atomic<int> running = 0;
    std::atomic<bool> tooMany = false;
    for (int i = 0; i < 30; ++i) {
        // The callback is copied into the job, while the shared counters are captured by
        // reference; WaitForJobs below keeps them alive until the jobs are done.
        Loom::RunAsync([&, done = Counter()] {
            // The counter is raised before the comparison, so it includes this job.
            if (++running > Loom::kMaxThreads) tooMany = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            --running;
            Loom::QueueOnMainThread(done);
        });
    }
    Loom::RunAsync([] { throw std::runtime_error("broken"); });
    Loom::WaitForJobs();
    // The answers are queued by now but do not run on the worker threads; the next frame delivers
    // all 30 on the main thread.
    EXPECT_EQ(count, 0);
    Frames();
    EXPECT_EQ(count, 30);
    EXPECT_FALSE(tooMany);
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

struct Job : ITask {
    void Start() override { calls += "start "; }
    void Stop() override { calls += "stop "; }
    void Update(float) override {
        calls += "update ";
        // Removes the task while the pool is still updating it, which must not upset the pool's
        // loop.
        if (leaves) leaves->RemoveTask(this);
    }

    std::string calls;
    TaskPool<Job>* leaves = nullptr;
};

// Job 1 is removed after its start and before its first update. Job 2 is running when ClearAllTask
// stops it, and job 3 is cleared while waiting, so it gets neither a start nor a stop.
TEST(TaskPool, StartsOneWaitingTaskARoundAndLetsATaskRemoveItself) {
    TaskPool<Job> pool;
    pool.MaxTasks = 2;
    std::vector<std::shared_ptr<Job>> jobs;
    for (int i = 0; i < 4; ++i) pool.AddTask(jobs.emplace_back(std::make_shared<Job>()));
    jobs[0]->leaves = &pool;
    pool.Update(0);
    pool.RemoveTask(jobs[1].get());
    pool.Update(0);
    pool.ClearAllTask();
    EXPECT_EQ(jobs[0]->calls, "start update stop ");
    EXPECT_EQ(jobs[1]->calls, "start stop ");
    EXPECT_EQ(jobs[2]->calls, "start update stop ");
    EXPECT_EQ(jobs[3]->calls, "");
}

// Numbers run in order within a queue. Task 1 waits until 0 is settled, and a failure settles it
// as well as success. Number 2 is reported early, yet 3 still waits for 1.
TEST_F(Runtime, QueuedTasksWaitForGapsAndForEachOtherButNotForFailures) {
    AsyncTaskManager tasks;
    tasks.Init();
    tasks.AddAsyncTask("q", 1, Note('b'));
    tasks.AddAsyncTask("q", 3, Note('d'));
    tasks.Execute(0);
    EXPECT_EQ(notes, "");
    tasks.OnAsyncTaskFail("q", 0);
    tasks.OnAsyncTaskDone("q", 2);
    tasks.Execute(0);
    tasks.Execute(0);
    EXPECT_EQ(notes, "b");
    tasks.OnAsyncTaskDone("q", 1);
    // The event makes the queue look again at once, without another Execute.
    EventDispatcher::TriggerEvent(GlobalEvents::CheckTaskQueue, "q");
    EXPECT_EQ(notes, "bd");
}

TEST_F(Runtime, APoolHandsOutItsOldestObjectBeforeMakingAnother) {
    SimpleObjectPool<int> pool({this, [this] { return ++count; }}, {this, [this](int) { notes += 'r'; }}, 2);
    // The pool starts with 1 and 2. Taking 1 and giving it back puts it behind 2, hence 2, 1 and
    // then a new 3. A braced list is evaluated from left to right, so this order is reliable.
    pool.Recycle(pool.Allocate());
    EXPECT_THAT((std::vector{pool.Allocate(), pool.Allocate(), pool.Allocate()}), ElementsAre(2, 1, 3));
    EXPECT_EQ(notes, "rrr");
}

TEST(PriorityQueue, HasAFixedOrderOfTies) {
    // Compares just the first character, and the larger digit comes out first. Items that tie do
    // not leave in the order they came, but their order is the same on each run.
    PriorityQueue<std::string> queue([](const auto& a, const auto& b) { return a[0] > b[0]; });
    for (const char* item : {"1a", "1b", "1c", "1d", "2e"}) queue.Enqueue(item);
    std::vector<std::string> order;
    while (!queue.IsEmpty()) order.push_back(queue.Dequeue());
    EXPECT_THAT(order, ElementsAre("2e", "1b", "1d", "1c", "1a"));
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

struct Keeper : MonoSingleton<Keeper> {};

TEST_F(Runtime, AComponentSingletonIsMadeUnderTheRootAndAgainOnceThatIsGone) {
    Ref<Keeper> first = Keeper::Instance();
    EXPECT_EQ(first->Object().Path(), "Root/Keeper");
    EXPECT_EQ(&Keeper::Instance(), first.Get());
    // Destroying the shared root takes the singleton with it. Existing reports that without making
    // a new one, while Instance builds it again in the same place.
    DestroyNow(SingletonRoot());
    EXPECT_FALSE(Keeper::Existing());
    EXPECT_EQ(Keeper::Instance().Object().Path(), "Root/Keeper");
}

TEST_F(Runtime, ACountdownShowsEachSecondAndCanBePausedAndShortened) {
    std::vector<std::string> shown;
    // 3726 seconds are 1 hour, 2 minutes and 6 seconds, so the first text after one second is
    // 01:02:05.
    Countdown countdown(3726, TimeType::hhmmss, nullptr, Counter());
    countdown.onUpdate = {this, [&](int, const std::string& text) { shown.push_back(text); }};
    auto clock = countdown.Run();
    Pass(1.2f);
    clock->Pause();
    // No text may be added in these two seconds, since the clock is paused.
    Pass(2);
    clock->Resume();
    // Cutting away almost all the time does not finish the countdown inside this call; it ends in
    // the frames that follow.
    clock->SubTimer(3724.9f);
    EXPECT_EQ(count, 0);
    Pass(2);
    clock->AddTime(5);
    EXPECT_THAT(shown, ElementsAre("01:02:05", "00:00:01", "00:00:00"));
    EXPECT_EQ(count, 1);
}

TEST_F(Runtime, ACallbackTimerFiresAllItsCyclesAndStandsStillWhilePaused) {
    TimersManager timers;
    TimersManager::SetTimer(1, 3, Counter());
    timers.Execute(1.5f);
    TimersManager::SetPaused(Counter(), true);
    timers.Execute(5);
    // The remaining time covers all cycles: 3 times 1 second less the 1.5 already run. The 5
    // seconds passed during the pause do not count.
    EXPECT_EQ(TimersManager::GetTimerByName(Counter()).value().RemainingTime(), 1.5f);
    TimersManager::SetPaused(Counter(), false);
    for (int i = 0; i < 10; ++i) timers.Execute(0.5f);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(TimersManager::GetTimerByName(Counter()));
}

// The early callback is taken before its half second is over, so its time-out stays silent. The
// late one has timed out, and asking for it then gives nothing.
TEST_F(Runtime, ACallbackGoesToItsTakerOrToTheTimeOutButNeverToBoth) {
    Action<char> onTimeOut{this, [this](char letter) { notes += letter; }};
    TimeOutCallback<char> early(0.5f, 'a', onTimeOut), late(0.5f, 'b', onTimeOut);
    EXPECT_EQ(early.Callback(), 'a');
    Pass(1);
    EXPECT_FALSE(late.Callback());
    EXPECT_EQ(notes, "b");
}

// The frame queue runs one entry per frame, so two frames give "ab" and 'c' follows in the third,
// well before the delayed 'z'.
TEST_F(Runtime, MainThreadWorkCanBeDelayedOrSpreadOverFrames) {
    Loom::QueueOnMainThread(Note('z'), 0.5f);
    for (char letter : {'a', 'b', 'c'}) Loom::AddFrameQueue(Note(letter));
    Frames(2);
    EXPECT_EQ(notes, "ab");
    Pass(0.6f);
    EXPECT_EQ(notes, "abcz");
}

// Takes the callback by value: the coroutine goes on after its caller has returned, when a
// reference could dangle.
Routine NoteLater(Action<> note) {
    co_await Seconds(0.2f);
    note();
}

TEST_F(Runtime, TaskStatesOfEveryKindRunInTurn) {
    CommQueueStateMachine machine;
    // Atomic because the first state's work may run on a worker thread, which is also why the test
    // waits for the jobs.
    std::atomic<bool> worked = false;
    CommTaskState job(
        machine, [&] { worked = true; }, true);
    auto routine = CommTaskState::OfRoutine(machine, [this] { return NoteLater(Note('a')); });
    CommTaskState last(machine, Note('b'));
    for (BaseState* state : {&job, routine.get(), &last}) machine.AddQueueState(*state);
    machine.StartRun();
    Loom::WaitForJobs();
    EXPECT_TRUE(worked);
    // Asking for the last state must not skip the routine; 'b' comes after 'a' all the same.
    machine.SetState(last);
    EXPECT_TRUE(machine.CurNextContain(*routine)) << "a busy state is not left";
    Pass(0.5f);
    EXPECT_EQ(notes, "ab");
}

TEST_F(Runtime, APrefabPoolReusesItsCopiesUpToItsLimit) {
    PrefabPool pool("Row", ParseLayout(R"(<object name="Row"/>)"), nullptr);
    // With a limit of 0 the first copy returned is still kept for reuse, and the second is
    // destroyed by the next frame.
    pool.LimitAmount = 0;
    Ref first = pool.Spawn(nullptr), second = pool.Spawn(nullptr);
    EXPECT_TRUE(pool.Despawn(*first));
    // A copy that is already back is refused, so it cannot be handed out twice.
    EXPECT_FALSE(pool.Despawn(*first));
    EXPECT_TRUE(pool.Despawn(*second));
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&pool.Spawn(nullptr), first.Get());
}

// Push puts 1 ahead of 3 and the insertion at index 1 gives 1, 2, 3. The queue is then full:
// Enqueue drops the 4 silently, whereas Push throws. Pop takes from the tail and Dequeue from the
// head, which gives 3, 1, 2.
TEST(SmartQueue, WorksFromBothEndsWithinItsCapacity) {
    SmartQueue<int> queue(3);
    queue.Enqueue(3);
    queue.Push(1);
    queue.InsertBehindHead(1, 2);
    queue.Enqueue(4);
    EXPECT_THROW(queue.Push(0), std::out_of_range);
    EXPECT_THAT((std::vector{queue.Pop(), queue.Dequeue(), queue.Dequeue()}), ElementsAre(3, 1, 2));
    EXPECT_THROW(queue.Peek(), std::out_of_range);
}

}  // namespace
}  // namespace pemmle

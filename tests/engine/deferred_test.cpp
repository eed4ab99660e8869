/*
 * Checks that a store made later than the act that caused it is refused, unless it is marked as an
 * act or as owed. The first tests run a store through routines, tweens, posted work and
 * animations, pass some frames, then compare the stored number and the logged refusals. The others
 * write a small source tree with its lists of markers, run scripts/check-deferred on it, and read
 * its exit status and output.
 */
#include "engine/core/deferred.h"

#include <cstdio>
#include <fstream>

#include "engine/motion/animation_set.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/routine.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr auto kBlink = R"(<animator><clip name="blink" length="0.1"/></animator>)";

/// Stands in for a writer of what a player holds: it stores a number, unless the guard refuses.
int stored = 0;

// The check has to come before the assignment: a refusal leaves by an exception, so the old number
// stays.
void Store(int value) {
    Deferred::CheckStore("the balance");
    stored = value;
}

Routine StoreAfterAFrame(int value) {
    co_await NextFrame();
    Store(value);
}

Routine StoreAtTheFramesEnd(int value) {
    co_await EndOfFrame();
    Store(value);
}

// Runs its store inside the call that starts it; the wait after it is what makes the function a
// coroutine.
Routine StoreAtOnce(int value) {
    Store(value);
    co_await NextFrame();
}

Routine StoreAsAnAct(int value) {
    co_await NextFrame();
    const Deferred::Act act("Tapped");
    Store(value);
}

/// An owed store holds for the stretch of the routine that runs in one frame, and not past its next wait.
Routine StoreOwedThenAgain(int value) {
    co_await NextFrame();
    // Lives in the coroutine's frame, so it is still in scope at the second store; the mark must
    // therefore end at the wait and not with the object.
    const Deferred::Owed owed("Balance");
    Store(value);
    co_await NextFrame();
    Store(value + 1);
}

class DeferredStores : public EngineTest {
public:
    // The number is captured by copy, as the action runs after this call has returned.
    Action<> Storing(int value) {
        return {this, [value] { Store(value); }};
    }

protected:
    DeferredStores() {
        // The guard is shared by all tests and one of them turns it off, so it is set both before
        // and after each test.
        Deferred::Guard(true);
        stored = 0;
    }
    ~DeferredStores() override { Deferred::Guard(true); }

    static Component& Host() { return SceneObject::Create("Host").Add<Component>(); }

    /// The refusals logged since the last call.
    std::vector<std::string> Refusals() {
        std::vector<std::string> refusals;
        for (std::string& entry : TakeExceptions()) {
            if (entry.starts_with("Deferred::StoreRefused")) refusals.push_back(std::move(entry));
        }
        return refusals;
    }
};

TEST_F(DeferredStores, EveryWayOfRunningLaterIsRefused) {
    struct Later {
        const char* way;
        std::function<void(DeferredStores&)> start;
        const char* named;
    };
    const std::vector<Later> ways{
        {"a routine after a wait", [](auto&) { Host().StartRoutine(StoreAfterAFrame(1)); },
         "a routine of Component on Host"},
        {"a routine at the end of a frame", [](auto&) { Host().StartRoutine(StoreAtTheFramesEnd(1)); },
         "a routine of Component on Host"},
        {"a tween's end",
         [](auto& test) { Tween::Value(0, 1, 0.1f, Unowned([](float) {})).OnComplete(test.Storing(1)); },
         "a tween's callback"},
        {"a delayed call", [](auto& test) { Tween::DelayedCall(0.1f, test.Storing(1)); }, "a tween's callback"},
        {"work posted to the next frame", [](auto& test) { Loop::Post(test.Storing(1)); }, "work posted"},
        {"an animation's end",
         [](auto& test) {
             Animator& animator = SceneObject::Create("Blinker").Add<Animator>();
             animator.SetClips(AnimationSet::Parse(kBlink));
             animator.Play("blink", test.Storing(1));
         },
         "an animation's event or end"},
    };
    for (const Later& later : ways) {
        stored = 0;
        later.start(*this);
        // Passes 0.2 s, enough for the tween, the delayed call and the clip, each 0.1 s long, to
        // end, as well as for the waits of a frame.
        Pass(0.2f);
        EXPECT_EQ(stored, 0) << later.way;
        EXPECT_THAT(Refusals(), ElementsAre(HasSubstr(later.named))) << later.way;
    }
}

TEST_F(DeferredStores, TheActsFrameAndItsMarksMayStore) {
    Store(1);
    EXPECT_EQ(stored, 1) << "the act itself";
    Host().StartRoutine(StoreAtOnce(2));
    EXPECT_EQ(stored, 2) << "a routine up to its first wait runs in the frame that starts it";
    // The same kind of action given to Post is refused in the test above; PostAct is what lets it
    // store.
    Loop::PostAct(Storing(3));
    Frames(1);
    EXPECT_EQ(stored, 3) << "news from outside, such as a stand-in's answer";
    Host().StartRoutine(StoreAsAnAct(4));
    Frames(1);
    EXPECT_EQ(stored, 4) << "a callback marked as the act";
    EXPECT_THAT(Refusals(), IsEmpty());
}

TEST_F(DeferredStores, AnOwedStoreHoldsUntilTheNextWait) {
    // The first frame resumes the routine, which stores 5 and waits; in the second it tries to
    // store 6, is refused, and 5 stays.
    Host().StartRoutine(StoreOwedThenAgain(5));
    Frames(1);
    EXPECT_EQ(stored, 5);
    EXPECT_THAT(Refusals(), IsEmpty());
    Frames(1);
    EXPECT_EQ(stored, 5);
    EXPECT_THAT(Refusals(), ElementsAre(HasSubstr("stored the balance")));
    Store(7);
    EXPECT_EQ(stored, 7) << "nothing is left marked once the routine has ended";
}

TEST_F(DeferredStores, WithTheGuardOffNothingIsRefused) {
    Deferred::Guard(false);
    Host().StartRoutine(StoreAfterAFrame(8));
    Frames(1);
    EXPECT_EQ(stored, 8);
    EXPECT_THAT(Refusals(), IsEmpty());
}

/// A tree of sources and the lists of owed stores and of acts, for scripts/check-deferred.
class OwedList : public testing::Test {
protected:
    OwedList() { Write("scripts/deferred-acts", "# Acts.\n"); }

    // Replaces a file that exists, so a test can change a list between two checks. The temporary
    // stream closes with its statement, so the text is written out before the check runs.
    void Write(const std::filesystem::path& name, const std::string& text) {
        std::filesystem::create_directories((tree / name).parent_path());
        std::ofstream(tree / name) << text;
    }

    /// What the check says, and whether it passed.
    static std::pair<bool, std::string> Check(const std::filesystem::path& root) {
        std::string said;
        // The script is found relative to the working directory, so the tests must run from the
        // repository's root; its errors are folded into the output that is read.
        std::FILE* check = popen(("scripts/check-deferred " + root.string() + " 2>&1").c_str(), "r");
        for (char buffer[256]; std::fgets(buffer, sizeof buffer, check);) said += buffer;
        return {pclose(check) == 0, said};
    }

    TempFolder tree;
};

TEST_F(OwedList, HoldsEveryMarkerAndNothingElse) {
    const std::string header = "# Stores still owed.\n";
    Write("src/game/win.cpp", "void Win() {\n    const Deferred::Owed owed(\"WinLater\");\n    Store();\n}\n");
    Write("src/game/notes.h", "// A marker such as Deferred::Owed owed(\"Name\") in a comment is no marker.\n");

    Write("scripts/deferred-owed", header + "src/game/win.cpp WinLater\n");
    EXPECT_TRUE(Check(tree.Path()).first);

    Write("scripts/deferred-owed", header);
    auto [passed, said] = Check(tree.Path());
    EXPECT_FALSE(passed) << "a marker that the list does not hold";
    EXPECT_THAT(said, HasSubstr("src/game/win.cpp WinLater"));

    Write("scripts/deferred-owed", header + "src/game/win.cpp WinLater\nsrc/game/coin.cpp CoinLater\n");
    std::tie(passed, said) = Check(tree.Path());
    EXPECT_FALSE(passed) << "a listed marker that is gone";
    EXPECT_THAT(said, HasSubstr("src/game/coin.cpp CoinLater"));
    // The entry that still has its marker must go unmentioned, so that the output points at the
    // stale one alone.
    EXPECT_THAT(said, Not(HasSubstr("win.cpp")));

    Write("scripts/deferred-owed", header + "src/game/win.cpp WinLater\n");
    Write("src/game/coin.cpp", "Deferred::Owed later{\"CoinLater\"};\n");
    std::tie(passed, said) = Check(tree.Path());
    EXPECT_FALSE(passed) << "a marker in another form, which the list could not hold";
    EXPECT_THAT(said, HasSubstr("src/game/coin.cpp:1:"));
}

TEST_F(OwedList, SeesEveryMarkerOnALine) {
    Write("src/game/win.cpp",
          "void Win() { const Deferred::Owed owed(\"WinLater\"); const Deferred::Owed owed(\"CoinLater\"); }\n");
    // The first marker is listed and the second is not, so a check that stopped at the first match
    // on a line would pass here.
    Write("scripts/deferred-owed", "src/game/win.cpp WinLater\n");
    auto [passed, said] = Check(tree.Path());
    EXPECT_FALSE(passed) << "the second marker is not listed";
    EXPECT_THAT(said, HasSubstr("src/game/win.cpp CoinLater"));

    Write("scripts/deferred-owed", "src/game/win.cpp WinLater\nsrc/game/win.cpp CoinLater\n");
    EXPECT_TRUE(Check(tree.Path()).first);
}

TEST_F(OwedList, HoldsTheGamesActsToTheirListWithTheirReasons) {
    Write("scripts/deferred-owed", "# Nothing owed.\n");
    // This act and the next are in no list and must not be reported; the one under src/game needs
    // an entry.
    Write("src/engine/loop.cpp", "void Deliver() { std::optional<Deferred::Act> act; act.emplace(\"News\"); }\n");
    Write("src/platform/store.cpp", "void Bought() { const Deferred::Act act(\"Bought\"); }\n");
    Write("src/game/gift.cpp",
          "Routine Gift() {\n    co_await Seconds(1);\n    const Deferred::Act act(\"GiftLater\");\n}\n");
    struct Case {
        const char* listed;
        bool passes;
        const char* said;
    };
    // In order: no entry, an entry without a reason, one with its reason, and that one beside an
    // entry whose marker does not exist. An empty text to look for matches any output.
    const std::vector<Case> cases{
        {"", false, "src/game/gift.cpp GiftLater"},
        {"src/game/gift.cpp GiftLater\n", false, "its reason"},
        {"src/game/gift.cpp GiftLater The gift's own timer is what earns it.\n", true, ""},
        {"src/game/gift.cpp GiftLater Its timer earns it.\nsrc/game/coin.cpp CoinLater Gone.\n", false,
         "src/game/coin.cpp CoinLater"},
    };
    for (const Case& each : cases) {
        Write("scripts/deferred-acts", std::string("# Acts.\n") + each.listed);
        auto [passed, said] = Check(tree.Path());
        EXPECT_EQ(passed, each.passes) << each.listed << said;
        EXPECT_THAT(said, HasSubstr(each.said)) << each.listed;
        EXPECT_THAT(said, Not(HasSubstr("engine"))) << "the engine's and the platform's own acts are not listed";
    }

    // The form that passes in src/engine above is refused here, as it carries no name to list. The
    // last case's list would fail the check by itself, so the file and line in the output are what
    // show this refusal.
    Write("src/game/gift.cpp", "void Gift() { std::optional<Deferred::Act> act; }\n");
    auto [passed, said] = Check(tree.Path());
    EXPECT_FALSE(passed) << "an act in the game in another form, which the list could not hold";
    EXPECT_THAT(said, HasSubstr("src/game/gift.cpp:1:"));
}

// Ties the repository's own lists to its sources: a marker added to the game or taken out without
// its entry fails here.
TEST_F(OwedList, OfThisRepositoryMatchesItsMarkers) {
    auto [passed, said] = Check(std::filesystem::current_path());
    EXPECT_TRUE(passed) << said;
}

}  // namespace
}  // namespace pemmle

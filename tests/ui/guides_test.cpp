// What the tutorials of a level do to the mask and to swiping, and the registry of tutorials that lead through windows.
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/storage/prefs.h"
#include "ui/guides/guide_mgr.h"
#include "ui/guides/user_guide.h"
#include "ui_test.h"

namespace pemmle {
namespace {

TEST(GuideEffects, LeaveTheMaskAndSwipingAsEachGuideNeeds) {
    using Type = UserGuide::GuideType;
    using enum UserGuide::Switch;
    // The effect depends on both guides, so a row names the pair. Type::None gives {Off, On} after
    // Bonus but {Off, Leave} after ReduceMoves.
    struct Case {
        Type type, after;
        UserGuide::Effect effect;
    };
    for (const Case& each : {
             Case{Type::FirstWord, Type::None, {On, On}},
             Case{Type::Bonus, Type::FirstWord, {On, Off}},
             Case{Type::ReduceMoves, Type::None, {On, Off}},
             Case{Type::MultiHint, Type::Bonus, {Leave, Leave}},
             Case{Type::None, Type::Bonus, {Off, On}},
             Case{Type::None, Type::ReduceMoves, {Off, Leave}},
             Case{Type::BonusBan, Type::None, {Off, Leave}},
         }) {
        const UserGuide::Effect effect = UserGuide::EffectOf(each.type, each.after);
        EXPECT_TRUE(effect == each.effect) << static_cast<int>(each.type) << " after " << static_cast<int>(each.after);
    }
}

// The tests unlock up to this level to let the guide in, and up to one below it to keep it out.
constexpr int kUnlockLevel = 5;

// A guide with two windows, for steps 0 and 1, so an index of 2 means it is done. It records the
// steps it is told to finish and can turn one down, which shows the tests what the registry asks
// of it.
class TwoStepGuide : public BaseGuide {
public:
    int UnlockLevel() const override { return kUnlockLevel; }
    IntPrefData& Index() override { return data.CurIndex; }
    std::vector<std::string> Views() const override { return {"TestDialog.prefab", "OtherDialog.prefab"}; }
    bool Check(int index) override { return index != refused; }
    void Finish(int index) override { finished.push_back(index); }

    // The name is also the start of the stored key, TwoStepGuide_CurIndex, that the tests read and
    // write.
    BaseGuideData data{"TwoStepGuide"};
    // No step has the index -1, so nothing is refused until a test sets this.
    int refused = -1;
    std::vector<int> finished;
};

class GuideRegistry : public UiTest {
protected:
    // The registry is static, so it is emptied before and after each test. Otherwise a guide
    // registered by one test would still be found by the next.
    GuideRegistry() { GuideMgr::Clear(); }
    ~GuideRegistry() override { GuideMgr::Clear(); }

    static void UnlockUpTo(int absLevel) {
        DataManager::LevelData().UnlockedLevel = absLevel - 1;  // the first subworld's levels count from 0
        ASSERT_EQ(DataManager::LevelData().CurrentAbsUnlockLevel(), absLevel);
    }

    // Works only while the stored step is below 2: a guide that is done is not registered, and
    // Find would then give null to dereference.
    static TwoStepGuide& Register() {
        BaseGuideData step{"TwoStepGuide"};
        GuideMgr::TryAddGuideToDic<TwoStepGuide>(2, step.CurIndex);
        return static_cast<TwoStepGuide&>(*GuideMgr::Find<TwoStepGuide>());
    }
};

TEST_F(GuideRegistry, OpensTheWindowOfTheStepReachedAndMovesOnWhenItIsDone) {
    UnlockUpTo(kUnlockLevel);
    TwoStepGuide& guide = Register();

    // The guide is at step 0, so the 1 in the list does not match and the 0 opens the first
    // window.
    EXPECT_TRUE(GuideMgr::Check<TwoStepGuide>({1, 0}));
    Frames();
    EXPECT_THAT(Visible(), testing::ElementsAre("TestDialog.prefab"));
    EXPECT_FALSE(GuideMgr::Check<TwoStepGuide>({0})) << "its window is open already";

    // Finishing step 1 while the guide is at step 0 changes nothing, which is why `finished` holds
    // only 0 further down.
    GuideMgr::Finish<TwoStepGuide>(1, true);
    EXPECT_TRUE(guide.isChecking) << "not the step it is at";
    GuideMgr::Finish<TwoStepGuide>(0, true);
    Pass(1);
    EXPECT_THAT(Visible(), testing::IsEmpty());
    EXPECT_EQ(Prefs::GetInt("TwoStepGuide_CurIndex", 0), 1);
    EXPECT_THAT(guide.finished, testing::ElementsAre(0));

    // The index is now 1, so a list with only 0 no longer matches, while {0, 1} does.
    EXPECT_FALSE(GuideMgr::Check<TwoStepGuide>({0}));
    EXPECT_TRUE(GuideMgr::Check<TwoStepGuide>({0, 1}));
    Frames();
    EXPECT_THAT(Visible(), testing::ElementsAre("OtherDialog.prefab"));
    GuideMgr::Finish<TwoStepGuide>(1, false);
    EXPECT_EQ(Prefs::GetInt("TwoStepGuide_CurIndex", 0), 2);
    EXPECT_FALSE(GuideMgr::Check<TwoStepGuide>({2})) << "past its last window";
}

TEST_F(GuideRegistry, WaitsForItsLevelAndForItsOwnSay) {
    UnlockUpTo(kUnlockLevel - 1);
    TwoStepGuide& guide = Register();
    EXPECT_FALSE(GuideMgr::Check<TwoStepGuide>({0}));

    UnlockUpTo(kUnlockLevel);
    // The level is reached now, so only the guide's own Check can hold step 0 back.
    guide.refused = 0;
    EXPECT_FALSE(GuideMgr::Check<TwoStepGuide>({0}));
    Frames();
    EXPECT_THAT(Visible(), testing::IsEmpty());
    EXPECT_FALSE(guide.isChecking);
}

TEST_F(GuideRegistry, KeepsOutAGuideThatIsDoneOrUnknown) {
    // Stored before the guide is offered, since 2, the number of its steps, is what makes
    // TryAddGuideToDic turn it away.
    Prefs::SetInt("TwoStepGuide_CurIndex", 2);
    BaseGuideData done{"TwoStepGuide"};
    GuideMgr::TryAddGuideToDic<TwoStepGuide>(2, done.CurIndex);
    EXPECT_EQ(GuideMgr::Find<TwoStepGuide>(), nullptr);
    EXPECT_FALSE(GuideMgr::Check<TwoStepGuide>({0, 1, 2}));
    GuideMgr::Finish<TwoStepGuide>(2, true);  // nothing to finish, and nothing breaks
}

}  // namespace
}  // namespace pemmle

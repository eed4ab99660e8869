// A tournament level: a classic one in which every word earns a star.

#include "data/models/data_manager.h"
#include "data/storage/pref_keys.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "events/tournament/week_rank_commands.h"
#include "events/tournament/week_rank_star_comp.h"
#include "events/tournament/weekend_rank_data.h"
#include "framework/commands/command_channel.h"
#include "game/word/cell.h"
#include "game/word/classic_game.h"
#include "game/word/pan.h"
#include "game/word/ruby_fly_command.h"
#include "game/word/text_preview.h"
#include "ui/guides/novice_guide.h"

namespace pemmle {

namespace {

// Seconds.
constexpr float kTakeOffDelay = 0.5f;
// A flying star lives for its flight time plus this, so it rests on the counter for a moment
// before it is destroyed.
constexpr float kStarLingerTime = 0.1f;
constexpr float kCountTime = 0.3f;
constexpr float kStepAsideTime = 0.4f;

}  // namespace

// Every star is added to the stored LevelProgressStar as it is earned; the counter only plays the
// flight and catches up later.
class WeekRankGame : public ClassicGame {
public:
    using ClassicGame::NewFindCellOperation;

    void Describe(Fields& fields) override {
        ClassicGame::Describe(fields);
        fields("starComp", starComp);
    }

    void Restart() override {
        gameType = GameType::Weekend;
        // The stars of a level are kept as long as its half-played board is.
        if (!UPlayerPrefs::HasKey(PrefKeys::Level_Progress)) DataManager::WeekendRankData().LevelProgressStar = 0;
        // Must follow the reset above, since the counter reads the stored number. With no saved
        // board it starts from 0, otherwise from the stars already earned.
        starComp->UpdateContent();
        ClassicGame::Restart();
    }

    void NewFindCellOperation(const CellList& cells) override {
        ClassicGame::NewFindCellOperation(cells);
        // Words found while isLastLevel is false earn nothing here.
        if (!isLastLevel) return;
        for (const auto& word : newFindWordList) {
            // The star takes off from the first cell of the word, in the word's own order, that is
            // among the cells just found. For a word A B C and new cells C and B, that is B. If
            // none matches, it takes off from the game object.
            const auto firstNew = std::ranges::find_first_of(word->cellList, cells);
            EarnStar(firstNew == word->cellList.end() ? Object() : (*firstNew)->Object());
        }
    }

protected:
    void OnNewExtraWord(const std::string& word) override {
        LogTournament(fmt::format("额外词{}", word));
        EarnStar(pan->textPreview->Object());
    }

private:
    // Stores the star before the animation begins, so leaving the level in mid-flight does not
    // lose it.
    void EarnStar(const SceneObject& from) const {
        DataManager::WeekendRankData().LevelProgressStar += 1;
        starComp->AddStar(from.WorldPosition(), 1);
    }

    Ref<WeekRankStarComp> starComp;
};

/// Points at the counter.
class WeekRankGetStarGuide : public NoviceGuide {
public:
    // The scene must already hold the counter when the guide starts.
    void InitGuide(BaseGame&) override {
        SceneObject& counter = Scenes::FindOfType<WeekRankStarComp>()->Object();
        Lift(counter);
        PointAt({counter});
    }
};

PEMMLE_COMPONENT(WeekRankGame);
PEMMLE_COMPONENT(WeekRankGetStarGuide);
PEMMLE_COMPONENT(WeekRankStarComp);

// ---- The counter

void WeekRankStarComp::Describe(Fields& fields) {
    fields("StarPrefab", StarPrefab);
    fields("starCount", starCount);
    fields("starTrans", starTrans);
    fields("ani", ani);
    fields("winSpot", winSpot);
}

// Remembers the home position for ResetParent, so it has to run before SetParent first moves the
// counter. The flying stars are created under this parent too.
void WeekRankStarComp::OnStart() {
    originalParent = Object().Parent();
    originalPlace = Object().Place();
}

void WeekRankStarComp::UpdateContent() {
    // A count still running would otherwise write its own numbers over the one shown here.
    counting.Kill();
    curStar = DataManager::WeekendRankData().LevelProgressStar();
    Show(curStar);
}

void WeekRankStarComp::AddStar(Vec2 from, int star) {
    StartRoutine(FlyStar(star, from));
}

Routine WeekRankStarComp::FlyStar(int star, Vec2 from) {
    co_await Seconds(kTakeOffDelay);
    for (int i = 0; i < star; ++i) {
        SceneObject& flying = Instantiate(StarPrefab, originalParent);
        flying.GetOrAdd<RubyFly>().DelayDestroy(timing.AddStarFlyTime + kStarLingerTime);
        flying.SetWorldPosition(from);
        flying.SetScale(timing.AddStarStartScale);
        Tween::Scale(flying, timing.AddStarEndScale, timing.AddStarScaleTime);
        Tween::Move(flying, starTrans->WorldPosition(), timing.AddStarFlyTime);
        // The gap grows with each star: for three stars the waits are the base time, then base
        // plus one step, then base plus two. The last star is followed by a wait as well.
        co_await Seconds(timing.AddStarFlyInterBaseTime + timing.AddStarFlyInterTime * i);
    }
    co_await Seconds(timing.AddStarAniWaitTime);
    ani->SetTrigger("Add");
    PlaySFX("weekend_flystar.wav");
    // Counts up once for the whole batch. curStar is read now and not at take-off, so overlapping
    // flights add up: from 5, two flights of one star lead to 6 and then 7.
    CountTo(curStar + star, kCountTime);
}

void WeekRankStarComp::CountTo(int stars, float seconds) {
    counting.Kill();
    // curStar takes the target at once, while the tween starts from the old value. A count from 5
    // to 6 that is cut short still lets the next one run from 6 to 7.
    counting = Tween::IntValue(std::exchange(curStar, stars), stars, seconds, {this, &WeekRankStarComp::Show});
}

void WeekRankStarComp::Show(int stars) const {
    starCount->SetText(std::to_string(stars));
}

void WeekRankStarComp::SetParent(Ref<SceneObject> parent) {
    // Keeping the world position stops the counter from jumping as its parent changes; it then
    // slides to winSpot.
    Object().SetParent(parent, Keep::World);
    Sorting::Lift(Object());
    Tween::Move(Object(), winSpot->WorldPosition(), kStepAsideTime);
}

void WeekRankStarComp::ResetParent() {
    // First of all, since a slide still under way would carry the counter off again after its
    // place is restored.
    Tween::KillAll(Object());
    Sorting::Lower(Object());
    Object().SetParent(originalParent);
    Object().Place() = originalPlace;
}

}  // namespace pemmle

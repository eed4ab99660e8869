/*
 * Scores runs of found words as they happen and celebrates them later. `Count` adds a move's words
 * to the run, books its points at once and keeps the move in a list; `Praise`, called with the id
 * that `Count` answered, takes it off the list and shows a pop-up and the glow. `BreakCombo`
 * rebuilds the run from the moves still on the list and corrects the points already booked for
 * them. The pop-ups and the glow are components of their own, which are told the length of the run
 * and do not store it.
 */
#include "game/word/combo_manager.h"

#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "engine/core/time.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/tween.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "game/word/score_data.h"

namespace pemmle {
namespace {

constexpr int kShortestRun = 2;
constexpr int kLongRun = 6;

/// From the shortest run on; the last serves all longer ones.
struct Praise {
    const char* name;  ///< in the key of its text and the addresses of its sounds
    Color color;
    int sparks;
};
constexpr Praise kPraises[] = {
    {"good", Colors::kGreen, 10},
    {"great", Colors::kBlue, 14},
    {"excellent", Color::FromRgb(0x8E5BD9), 18},
    {"amazing", Color::FromRgb(0xE0529C), 24},
    {"unbelivable", Colors::kCoral, 30},
    {"outstanding", Color::FromRgb(0xE8910C), 40},
};

}  // namespace

/// One word of praise that pops up.
class complimentPack : public Component {
public:
    void Describe(Fields& fields) override {
        fields("anim", anim);
        fields("label", label);
        fields("particle", particle);
    }

    void Show(int correctTimes) {
        // A run of 2 takes entry 0 and a run of 7 entry 5; a run of 9 would give 7 and is held at
        // 5. A run below 2 would wrap to a huge unsigned number and take the last entry, so
        // callers must keep such runs out, as `ComboManager::Praise` does.
        const Praise& praise = kPraises[std::min<std::size_t>(correctTimes - kShortestRun, std::size(kPraises) - 1)];
        label->SetText(LanguageManager::Get(fmt::format("Combo_{}", praise.name)));
        label->outlineColor = praise.color;
        particle->burst = praise.sparks;
        Object().SetActive(true);
        anim->Play("show", {this, &complimentPack::ResetComppack});
        PlaySFX(fmt::format("combo_{}.wav", praise.name));
        PlaySFX(fmt::format("combo_{}_voice.wav", praise.name));
    }

    void ResetComppack() { Object().SetActive(false); }

private:
    Ref<Animator> anim;
    Ref<Text> label;
    Ref<Particles> particle;
};

/// Shows its pop-ups in turn, one at a time.
class Compliment : public Component {
public:
    void Describe(Fields& fields) override {
        fields("complimentPackList", complimentPackList);
        fields("previewBar", previewBar);
    }

    /// Without pop-ups there is no praise, and no points for it either.
    bool CanPraise() const { return !complimentPackList.empty(); }

    void Show(int correctTimes) {
        if (complimentPackList.empty()) return;
        // Hides the pop-up shown last, even in the middle of its clip, so that two are not up at
        // once.
        complimentPackList.at(current)->ResetComppack();
        current = (current + 1) % complimentPackList.size();
        complimentPackList[current]->Show(correctTimes);
    }

protected:
    /// The word being swiped takes the same place, so the praise makes way for it.
    void Update() override {
        if (complimentPackList.empty()) return;
        SceneObject& pack = complimentPackList.at(current)->Object();
        const Vec2 place = Place();
        // At 60 frames a second a step covers 25 / 60, about 0.42, of what is left. The cap at 1
        // keeps a frame longer than 0.04 seconds from overshooting.
        Vec2 eased = Lerp(pack.LocalPosition(), place, std::min(kSpeed * Time::Delta(), 1.0f));
        // Easing alone would never quite arrive, nor let the praise stand still.
        if (Length(eased - place) < kNear) eased = place;
        pack.SetLocalPosition(eased);
    }

public:
    /// Until the praise has to make way, or come back.
    double StillFor() const override {
        if (complimentPackList.empty()) return kStillForever;
        // The exact comparison works because `Update` sets the position to the place itself once
        // it is near.
        return complimentPackList.at(current)->Object().LocalPosition() == Place() ? kStillForever : 0;
    }

private:
    static constexpr float kStepAside = 115, kSpeed = 25;
    static constexpr float kNear = 0.5f;

    Vec2 Place() const { return {0, previewBar->ActiveInScene() ? kStepAside : 0}; }

    Ref<SceneObject> previewBar;
    std::vector<Ref<complimentPack>> complimentPackList;
    std::size_t current = 0;
};

/// The glow behind the board during a run, and a warmer one during a long run.
class ComboBGEffect : public Component {
public:
    void Describe(Fields& fields) override {
        fields("BG_Combo", BG_Combo);
        fields("BG_Combo_max", BG_Combo_max);
    }

    void ShowComboBGEffect(bool isShow, int correctTimes) {
        const bool isLong = correctTimes >= kLongRun;
        // For a long run the ordinary glow waits 0.8 seconds before it fades, as long as the
        // warmer one takes to light up, so the board does not go dark in between.
        Light(*BG_Combo, isShow && !isLong, isLong ? kFadeTime : 0);
        Light(*BG_Combo_max, isShow && isLong);
    }

protected:
    void OnCreate() override {
        EventDispatcher::AddEventListener(GlobalEvents::LeaveGameCanvas, {this, &ComboBGEffect::PutOut});
        PutOut();
    }

private:
    static constexpr float kFadeTime = 0.8f;
    static constexpr float kUnlitScale = 1.2f;

    static void Light(SceneObject& glow, bool on, float delay = 0) {
        Tween::KillAll(glow);
        if (on) glow.SetActive(true);
        Tween::Fade(glow, on ? 1 : 0, kFadeTime).Delay(delay);
        // The glow stays active until its fade-out is done; switching it off earlier would cut the
        // fade short.
        Tween::Scale(glow, on ? 1 : kUnlitScale, kFadeTime).Delay(delay).OnComplete({&glow, [&glow, on] {
                                                                                         glow.SetActive(on);
                                                                                     }});
    }

    // Puts both glows out at once, without a fade, and leaves them at the alpha and scale from
    // which `Light` brings them in.
    void PutOut() {
        for (const Ref<SceneObject>& glow : {BG_Combo, BG_Combo_max}) {
            Tween::KillAll(glow);
            glow->SetScale(kUnlitScale);
            glow->Get<Graphic>()->SetAlpha(0);
            glow->SetActive(false);
        }
    }

    Ref<SceneObject> BG_Combo, BG_Combo_max;
};

PEMMLE_COMPONENT(complimentPack);
PEMMLE_COMPONENT(Compliment);
PEMMLE_COMPONENT(ComboBGEffect);
PEMMLE_COMPONENT(ComboManager);

void ComboManager::Describe(Fields& fields) {
    fields("compliment", compliment);
    fields("comboBGEffect", comboBGEffect);
}

int ComboManager::Count(int times) {
    if (times <= 0) return 0;
    comboNum += times;
    if (int points = PointsOf(comboNum)) DataManager::ScoreData().GetExtraScores(points);
    ReportDataManager::Combo(comboNum);
    // Ids start at 1, which leaves 0 to mean no move.
    unpraised.push_back({.id = ++lastMove, .words = times, .run = comboNum});
    return lastMove;
}

void ComboManager::Praise(int move) {
    auto found = std::ranges::find(unpraised, move, &Unpraised::id);
    // Finds nothing for 0, for a move already praised or for one that `Reset` has dropped.
    if (found == unpraised.end()) return;
    const int run = found->run;
    unpraised.erase(found);
    if (run < kShortestRun) return;
    compliment->Show(run);
    if (comboNum >= run) comboBGEffect->ShowComboBGEffect(true, run);
}

int ComboManager::PointsOf(int run) const {
    return run >= kShortestRun && compliment->CanPraise() ? ScoreData::ComboPoints(run) : 0;
}

bool ComboManager::IsComboStatus() const {
    return comboNum >= kShortestRun;
}

void ComboManager::BreakCombo() {
    // Example: 3 praised words and one waiting move of 2 make a run of 5. The run restarts at 0,
    // the move brings it to 2, and `change` becomes the points of 2 minus the points of 5.
    comboNum = 0;
    int change = 0;
    for (Unpraised& move : unpraised) {
        comboNum += move.words;
        // `std::exchange` stores the new run in the move and gives back the old one, whose points
        // are booked already.
        change += PointsOf(comboNum) - PointsOf(std::exchange(move.run, comboNum));
    }
    if (change != 0) DataManager::ScoreData().GetExtraScores(change);
    // The glow goes out even if the waiting moves already form a new run; their praise can light
    // it again.
    comboBGEffect->ShowComboBGEffect(false, 0);
}

void ComboManager::Reset() {
    // `lastMove` keeps counting, so an id from the last level cannot match a move of the new one.
    unpraised.clear();
    comboNum = 0;
    comboBGEffect->ShowComboBGEffect(false, 0);
}

}  // namespace pemmle

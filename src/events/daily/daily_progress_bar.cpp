/*
 * Counts the butterflies caught in a daily level and shows them as a filling bar with stars. A
 * catch passes through three stages: CountCatch raises and stores catchCount and getStars, a
 * landing Flower calls OnButterflyArrived to raise shownCatches and arrivedStars, and
 * FillToCatches then raises litStars as the marks light up. No stage may run ahead of the one
 * before it, so a catch has to be counted before its butterfly lands. Init comes before any
 * counting, because it sets both the thresholds and the storage key.
 */
#include "events/daily/daily_progress_bar.h"

#include "data/assets/res_mgr.h"
#include "data/config/const.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "engine/core/screen.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "framework/commands/command_channel.h"
#include "framework/utils/x_utils.h"
#include "ui/guides/guide_data.h"
#include "ui/guides/tutorials.h"

namespace pemmle {

PEMMLE_COMPONENT(StarMark);
PEMMLE_COMPONENT(DailyProgressBar);
PEMMLE_COMPONENT(Flower);

// ---- StarMark

void StarMark::Describe(Fields& fields) {
    fields("label", label);
    fields("lit", lit);
}

void StarMark::Show(int number, bool isLit) {
    label->SetText(std::to_string(number));
    lit->SetActive(isLit);
}

void StarMark::Celebrate() {
    lit->SetActive(true);
    Object().Get<Animator>()->SetTrigger("gold");
    PlaySFX("daily_star_unlock.wav");
}

// ---- DailyProgressBar

void DailyProgressBar::Describe(Fields& fields) {
    fields("picImage", picImage);
    fields("total", total);
    fields("stars", stars);
}

void DailyProgressBar::Init(int words) {
    bool inTutorial = DataManager::GuideData().newDailyGuideStep() <= Const::DailyGuideStep4;
    thresholds = ThresholdsFor(words, Sheets::kDailyChallenge->First().levelStar, inTutorial);
    const DateParts today = PartsOf(Time::LocalNow());
    // The key is made once from the local date and kept, so a level played past midnight goes on
    // writing to the day it began.
    todayKey = XUtils::GetDailyChallengeKey("DailyProgressBar", today.year, today.month, today.day);
    // MostCatches reads the thresholds, so they must be set by now. The clamp keeps a stored count
    // within the bar of this level.
    catchCount = std::clamp(UPlayerPrefs::GetInt(todayKey), 0, MostCatches());
    getStars = StarsAt(catchCount);  // a resumed level shows all that it had
    Draw();
}

void DailyProgressBar::ShowResultOf(const DailyProgressBar& other) {
    thresholds = other.thresholds;
    catchCount = other.catchCount;
    getStars = other.getStars;
    Draw();
}

// Jumps to the counted state without animation, bringing all three stages level.
void DailyProgressBar::Draw() {
    shownCatches = catchCount;
    litStars = arrivedStars = Stars();
    picImage->fillAmount = FillAt(shownCatches);
    total->SetText(std::to_string(shownCatches));
    for (int i = 0; i < kDailyStars; ++i) {
        // A mark stands where the fill will be when its star lights: with thresholds 2, 5 and 8 on
        // a bar 400 wide, the second is at 5 / 8 * 400 = 250.
        stars.at(i)->Object().Place().anchoredPosition.x = FillAt(thresholds[i]) * picImage->Object().Size().x;
        stars[i]->Show(thresholds[i], i < litStars);
    }
}

int DailyProgressBar::StarsAt(int catches) const {
    // Counts every threshold met, so thresholds 2, 5 and 8 give two stars for 5 catches. Equal
    // thresholds count together here, unlike in StarsAfterCatch.
    return static_cast<int>(std::ranges::count_if(thresholds, [catches](int needed) { return catches >= needed; }));
}

void DailyProgressBar::CountCatch() {
    // The count stops at the last threshold, but a further catch can still light a star. With
    // thresholds 1, 1 and 2, the third catch leaves the count at 2 and lights the third star.
    catchCount = std::min(catchCount + 1, MostCatches());
    getStars = StarsAfterCatch(thresholds, getStars, catchCount);
    UPlayerPrefs::SetInt(todayKey, catchCount);
}

void DailyProgressBar::OnButterflyArrived() {
    shownCatches = std::min(shownCatches + 1, catchCount);
    // Each butterfly brings the star that its catch lit.
    arrivedStars = std::min(StarsAfterCatch(thresholds, arrivedStars, shownCatches), getStars);
    StartRoutine(FillToCatches());
}

// Runs once for each arrival, so runs may overlap. The older fill tween is killed first, or two
// would pull at the same fillAmount.
Routine DailyProgressBar::FillToCatches() {
    constexpr float kFillTime = 0.3f;
    total->SetText(std::to_string(shownCatches));
    Tween::KillAll(picImage);
    co_await Tween::Fill(picImage, FillAt(shownCatches), kFillTime);
    // litStars is shared by overlapping runs and goes up before the next check, so no star is
    // celebrated twice.
    while (litStars < arrivedStars) {
        stars[litStars++]->Celebrate();
        ExplainStars();
    }
}

void DailyProgressBar::ExplainStars() const {
    IntPrefData& step = DataManager::GuideData().newDailyGuideStep;
    // Once the tutorial is past this step, a lit star brings up no guide.
    if (step() > Const::DailyGuideStep3) return;
    step = Const::DailyGuideStep3_5;
    ResMgr::Instantiate("StarGuid.prefab", Object().Parent());
    Tutorials::Release(*this);
}

// Removes the stored value alone. The counts in memory stay, so ShowResultOf can still copy them.
void DailyProgressBar::ForgetCount() const {
    UPlayerPrefs::DeleteKey(todayKey);
}

// Uses the fill as drawn at this moment, not the counted catches. A bar starting at x 100, 200
// wide and half full, has its tip at 200.
Vec2 DailyProgressBar::FillTip() const {
    const Rect bar = picImage->Object().WorldRect();
    return {bar.min.x + bar.Size().x * picImage->fillAmount, picImage->Object().WorldPosition().y};
}

Vec2 DailyProgressBar::StarPosition(int index) const {
    return stars.at(index)->Object().WorldPosition();
}

// ---- Flower

void Flower::SitOn(SceneObject& cell) {
    // The parent comes first, because the local position is measured from the cell.
    Object().SetParent(cell);
    Object().SetLocalPosition({});
    Object().SetSize(cell.Size());
    Object().Get<Animator>()->SetTrigger("appear");
}

Routine Flower::FlyToBar(Ref<DailyProgressBar> bar) {
    constexpr float kWait = 0.4f, kFlightTime = 0.3f, kShrinkTime = 0.3f;
    co_await Seconds(kWait);
    // The tip is read once, after the wait, so the flight does not follow a fill that moves
    // meanwhile.
    co_await Tween::Move(this, bar->FillTip(), kFlightTime);
    co_await Tween::Scale(this, 0.3f, kShrinkTime);
    // The bar hears of the landing only after the shrink, and before this object is destroyed.
    bar->OnButterflyArrived();
    Destroy(Object());
}

namespace {

/// Puts its object on the line between two points of the world, by how tall the screen is for its width.
class FlowerPosSuit : public Component {
public:
    void Describe(Fields& fields) override {
        fields("pointSmall", pointSmall);
        fields("pointLarge", pointLarge);
        fields("baseSmall", baseSmall);
        fields("baseLarge", baseLarge);
    }

private:
    void OnStart() override {
        const float shape = Screen::Size().y / Screen::Size().x;
        // The blend is 0 at baseSmall and 1 at baseLarge, and screens beyond either end stay at
        // that end's point. With the default bases a shape of 1.749 gives 0.5, the middle of the
        // line. The two bases must differ, since their difference is the divisor.
        const float blend = std::clamp((shape - baseSmall) / (baseLarge - baseSmall), 0.0f, 1.0f);
        Object().SetWorldPosition(pointSmall + (pointLarge - pointSmall) * blend);
    }

    Vec2 pointSmall{}, pointLarge{};
    float baseSmall = 1.333f, baseLarge = 2.165f;
};
PEMMLE_COMPONENT(FlowerPosSuit);

}  // namespace
}  // namespace pemmle

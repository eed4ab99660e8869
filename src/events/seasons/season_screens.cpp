// The season window, with a page for each year and the row of crowns, and the window that introduces a season.
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "engine/draw/text.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/slider.h"
#include "events/seasons/season_data_manager.h"
#include "events/seasons/seasons_data.h"
#include "monetization/store/currency_data.h"
#include "ui/scroll/page_view.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using SeasonDataManager::CurrentSeason;
using SeasonDataManager::CurrentYear;

// ---- The row of crowns

/// Grows as it nears the middle of its row, and glows there.
class Crown : public Component {
public:
    void Describe(Fields& fields) override {
        fields("Glow", Glow);
        fields("icon", icon);
        fields("scoreStr", scoreStr);
    }

    // `index` is the crown's tier, counted from 1, because `CrownHeadImg` hides the picture of
    // tier 0.
    void Init(Ref<SceneObject> middle, int score, int index) {
        target = middle;
        scoreStr->SetText(std::to_string(score));
        SeasonDataManager::CrownHeadImg(icon, index);
    }

protected:
    void Update() override {
        // There is nothing to measure against until `Init` has run.
        if (!target) return;
        const Vec2 offset = target->WorldPosition() - Object().WorldPosition();
        // The dot product is the squared distance, so the crown shrinks slowly near the middle and
        // faster further out. At a distance of 1 the scale is 0.9, at 2 it is 0.6, and from about
        // 2.24 it stays at 0.5. The glow needs a distance below about 0.55.
        const float scale = std::max(1 - Dot(offset, offset) * kShrinkRate, kSmallestScale);
        Object().SetScale(scale);
        Glow->SetActive(scale > kGlowScale);
    }

private:
    static constexpr float kShrinkRate = 0.1f;
    static constexpr float kSmallestScale = 0.5f;
    static constexpr float kGlowScale = 0.97f;

    Ref<SceneObject> target, Glow;
    Ref<Image> icon;
    Ref<Text> scoreStr;
};
PEMMLE_COMPONENT(Crown);

/// Fills its scroll view with the crowns of the sheet.
class SVCtrl : public Component {
public:
    void Describe(Fields& fields) override { fields("crownPrefab", crownPrefab); }

protected:
    void OnCreate() override {
        int tier = 0;
        for (const SeasonConfig_Data& row : Sheets::kCrowns->dataList) {
            // The view itself is passed as the middle that each crown measures its distance from.
            // `tier` is raised before use, so the sheet's first row becomes tier 1.
            Instantiate<Crown>(crownPrefab, Object().Get<ScrollView>()->content).Init(Object(), row.NeedSilver, ++tier);
        }
    }

private:
    Asset<Layout> crownPrefab;
};
PEMMLE_COMPONENT(SVCtrl);

/// Settles a row with one cell in the middle. The row hangs by its left end from the middle of the view, and begins
/// with an empty place, cell -1, where it rests while no crown is earned, so that none looks earned.
class SeasonPageView : public Component {
public:
    void Describe(Fields& fields) override {
        fields("rect", rect);
        fields("hlg", hlg);
        fields("childWidth", childWidth);
    }

    /// `speed` is in seconds for each unit of the way; 0 moves at once.
    void MoveTo(int cell, float speed) {
        SceneObject& content = *rect->content;
        RebuildLayout(content);
        // `place` counts from the empty place, so cell -1 is place 0, and a cell past the last
        // child becomes the last. With a view 600 wide and a pitch of 120, cell 2 is place 3, and
        // the row goes to x = -300 - 360 = -660.
        const int place = std::clamp(cell, kEmptyCell, content.ChildCount() - 1) - kEmptyCell;
        const float x = EmptyCellX() - Pitch() * static_cast<float>(place);
        if (speed > 0) {
            // The time grows with the way to go: at a speed of 0.005, 200 units take one second.
            snap = Tween::MoveAnchoredX(content, x, std::abs(x - content.AnchoredPosition().x) * speed);
        } else {
            content.Place().anchoredPosition.x = x;
        }
    }

protected:
    void OnCreate() override {
        // The padding lets the end cells reach the middle. With a view of 600, cells of 100 and a
        // spacing of 20, the right side gets 250 and the left 370. The first crown's centre is
        // then 420 from the row's left end, one pitch beyond half the view, and that extra pitch
        // is the empty place.
        hlg->padding.right = std::trunc((rect->Viewport().Size().x - childWidth) / 2);
        hlg->padding.left = hlg->padding.right + Pitch();
        // A new touch ends a snap still under way, which would otherwise pull the row against the
        // finger.
        rect->onBeginDrag.Add({this, [this](const PointerEvent&) {
                                   endDrag = false;
                                   snap.Kill();
                               }});
        rect->onEndDrag.Add({this, [this](const PointerEvent&) { endDrag = true; }});
    }

    void Update() override {
        // After release the row coasts until it is slower than `kRestingSpeed`, and settles then.
        // Clearing `endDrag` makes it settle once for each drag, not in every frame.
        if (!endDrag || std::abs(rect->velocity.x) >= kRestingSpeed) return;
        endDrag = false;
        // What is left of the coasting speed would work against the snap.
        rect->StopMovement();
        // The reverse of the sum in `MoveTo`. With a view of 600 and a pitch of 120, x = -700
        // gives 400 / 120 = 3.33, rounded to place 3, which is cell 2. `MoveTo` clamps a result
        // outside the row.
        MoveTo(RoundToInt((EmptyCellX() - rect->content->AnchoredPosition().x) / Pitch()) + kEmptyCell, kSnapSpeed);
    }

private:
    static constexpr int kEmptyCell = -1;
    static constexpr float kRestingSpeed = 100;
    static constexpr float kSnapSpeed = 0.005f;

    /// Where the row is while its empty place is in the middle.
    float EmptyCellX() const { return -rect->Viewport().Size().x / 2; }
    // The distance from one cell's left edge to the next one's.
    float Pitch() const { return hlg->spacing + childWidth; }

    Ref<ScrollView> rect;
    Ref<HorizontalGroup> hlg;
    float childWidth = 0;
    bool endDrag = false;  ///< released, and still coasting
    Tween snap;
};
PEMMLE_COMPONENT(SeasonPageView);

// ---- A year

/// One of a year's four seasons.
class TheSeasonItem : public Component {
public:
    void Describe(Fields& fields) override {
        fields("ownID", ownID);
        fields("crownImg", crownImg);
        fields("stateText", stateText);
        fields("LockStateText", LockStateText);
        fields("LockGo", LockGo);
    }

    void Show(int year, const std::vector<SeasonScore>& scores) {
        // Stays 0 when the year has no entry for this season, which then counts as uncrowned.
        int score = 0;
        for (const SeasonScore& entry : scores) {
            if (entry.id == ownID) score = entry.score;
        }
        const bool crowned = SeasonDataManager::GetCurrentIndex(score) > 0;
        // The parent is switched, so whatever else it holds disappears along with the crown.
        crownImg->Object().Parent()->SetActive(crowned);
        if (crowned) SeasonDataManager::SetHistoryCrownImg(crownImg, ownID, score);

        // Compares the year first, then the season. While {2024, 2} is running, {2024, 3} is still
        // to come and {2023, 4} is past.
        const auto when = std::pair(year, ownID) <=> std::pair(CurrentYear, CurrentSeason);
        // On for past and coming seasons alike, whether or not a crown was earned.
        LockGo->SetActive(when != 0);
        stateText->SetText(when == 0 ? LanguageManager::Get("Season_InProgress") : "");
        LockStateText->SetText(crowned ? "" : LanguageManager::Get(when > 0 ? "Season_Upcoming" : "Season_NoCrown"));
    }

private:
    // Counts from 1, as it is matched with the `id` of a `SeasonScore` and with `CurrentSeason`.
    int ownID = 1;
    Ref<Image> crownImg;
    Ref<Text> stateText, LockStateText;
    Ref<SceneObject> LockGo;
};
PEMMLE_COMPONENT(TheSeasonItem);

/// The page of one year. That of the current year also shows how the season is going.
class FourseasItem : public Component {
public:
    void Describe(Fields& fields) override {
        // The year of this page, which may be a past one despite the field's name. The member is
        // called `yearText`, so it does not hide the global `CurrentYear` that `Init` compares
        // with.
        fields("CurrentYear", yearText);
        fields("seasonName", seasonName);
        fields("seasonTime", seasonTime);
        fields("seasonFinish", seasonFinish);
        fields("theSeasonItem", theSeasonItem);
        fields("Page", Page);
        fields("pageView", pageView);
        fields("sliverCoinNum", silverCoinNum);
        fields("silder", slider);
    }

    void Init(int year, const std::vector<SeasonScore>& scores) {
        yearText->SetText(std::to_string(year));
        for (const auto& season : theSeasonItem) season->Show(year, scores);
        seasonFinish->SetActive(year != CurrentYear);
        Page->SetActive(year == CurrentYear);
        if (year == CurrentYear) ShowCurrentSeason();
    }

private:
    // Uses the live silver balance, while the four season items show scores from the history.
    // Called for the page of `CurrentYear` alone, since the name and dates are those of the
    // running season.
    void ShowCurrentSeason() {
        const int silver = DataManager::SilverCoinData().CurrentBalance();
        seasonName->SetText(SeasonDataManager::SeasonName());
        seasonTime->SetText(SeasonDataManager::SeasonDates());
        silverCoinNum->SetText(std::to_string(silver));
        slider->SetValue(SeasonDataManager::GetCurrentSliderValue(silver));
        // Tiers count from 1 and cells from 0, so tier 3 rests on cell 2. Tier 0 gives -1, the
        // empty place. A speed of 0 puts the row there without a visible slide.
        pageView->MoveTo(SeasonDataManager::GetCurrentIndex(silver) - 1, 0);
    }

    Ref<Text> yearText, seasonName, seasonTime, silverCoinNum;
    Ref<SceneObject> seasonFinish;
    Ref<SceneObject> Page;  ///< all that only the current year shows
    std::vector<Ref<TheSeasonItem>> theSeasonItem;
    Ref<SeasonPageView> pageView;
    Ref<Slider> slider;
};
PEMMLE_COMPONENT(FourseasItem);

// ---- The windows

/// The two arrows that turn the years.
class NavigationSeason : public Component {
public:
    void Describe(Fields& fields) override {
        fields("leftBtn", leftBtn);
        fields("rightBtn", rightBtn);
        fields("pageView", pageView);
        fields.Handler("NextPage", this, &NavigationSeason::NextPage);
        fields.Handler("LastPage", this, &NavigationSeason::LastPage);
    }

    /// Opens on the newest year.
    void bindNavigation() {
        pageView->OnPageChanged = {this, &NavigationSeason::setButtonStates};
        // The pages were added in rising order of year, so the last is the newest.
        pageView->pageTo(pageView->PageCount() - 1);
        // Called directly as well, so the arrows are right even if the jump reports no change of
        // page.
        setButtonStates(pageView->CurPageIndex());
    }

private:
    static constexpr float kTurnTime = 0.3f;

    void NextPage() { TurnBy(1); }
    void LastPage() { TurnBy(-1); }
    void TurnBy(int pages) {
        // Turning past either end stays on the end page. The clamp needs at least one page, which
        // `SeasonDialog` provides by adding the current year.
        pageView->PageToAnimation(std::clamp(pageView->CurPageIndex() + pages, 0, pageView->PageCount() - 1),
                                  kTurnTime);
    }

    void setButtonStates(int index) {
        // The arrow towards a missing page is hidden; with a single page both are.
        leftBtn->SetActive(index > 0);
        rightBtn->SetActive(index + 1 < pageView->PageCount());
    }

    Ref<SceneObject> leftBtn, rightBtn;
    Ref<PageView> pageView;
};
PEMMLE_COMPONENT(NavigationSeason);

// Builds one page for each year in the history each time it opens, then hands over to the arrows.
class SeasonDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("content", content);
        fields("pagePrefab", pagePrefab);
        fields("pageView", pageView);
        fields("navigationSeason", navigationSeason);
        fields.Handler("HelpOlick", this, &SeasonDialog::HelpClick);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        // Comes before the history is read, since it may close a season, clear the silver and
        // change `CurrentYear`, all of which the pages show.
        SeasonDataManager::UpdateConfig();

        // A copy, so the year added for display does not get into the stored history. Being a map,
        // it gives the years in rising order.
        SeasonHistory history = DataManager::SeasonsData().ScoreDic();
        // Makes sure the current year has a page, even with no scores yet. A year already there
        // keeps its scores.
        history.try_emplace(CurrentYear);
        for (const auto& [year, scores] : history) Instantiate<FourseasItem>(pagePrefab, content).Init(year, scores);
        // The page view takes note of the new pages before `bindNavigation` asks for their count.
        pageView->ContentChildCountChanged();
        navigationSeason->bindNavigation();
    }

private:
    void HelpClick() { UIManager::OpenUIAsync(UIKeys::FourSeasHelpDialog); }

    Ref<SceneObject> content;
    Asset<Layout> pagePrefab;
    Ref<PageView> pageView;
    Ref<NavigationSeason> navigationSeason;
};
PEMMLE_COMPONENT(SeasonDialog);

// Introduces the season with one of several prepared pictures. It does not refresh the season
// itself, but uses `CurrentSeason` as last set.
class FourSeasonsGuiDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("seasons", seasons);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        // Seasons count from 1 and the list from 0. The other entries are not switched off here,
        // so they must start inactive.
        seasons.at(CurrentSeason - 1)->SetActive(true);
    }

private:
    std::vector<Ref<SceneObject>> seasons;
};
PEMMLE_COMPONENT(FourSeasonsGuiDialog);

}  // namespace
}  // namespace pemmle

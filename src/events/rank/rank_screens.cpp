// The rank window with its two lists, and the home screen's button and score.
#include <deque>

#include "data/models/data_manager.h"
#include "engine/draw/canvas.h"
#include "events/rank/insight.h"
#include "events/rank/insight_rank_mgr.h"
#include "events/rank/rank_data_manager.h"
#include "events/tournament/weekend_rank_manager.h"
#include "framework/runtime/timer.h"
#include "framework/utils/date_time.h"
#include "framework/utils/x_utils.h"
#include "game/word/score_data.h"
#include "online/photo.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

PEMMLE_COMPONENT(Insight);

void Insight::Describe(Fields& fields) {
    fields("insightText", insightText);
}

void Insight::Init() {
    insightText->SetText(std::to_string(DataManager::ScoreData().All_PlayerScore()));
}

namespace {

using InsightRankMgr::RankData;

class RankButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("ClickButton", this, &RankButton::ClickButton); }

private:
    static constexpr float kClickPause = 0.8f;

    void ClickButton() {
        if (std::exchange(clickState, false)) UIManager::OpenUIAsync(UIKeys::RankThemeDialog);
        Timer::Schedule(this, kClickPause, [this] { clickState = true; });
    }

    bool clickState = true;
};
PEMMLE_COMPONENT(RankButton);

/// A player's place, picture, name and score. By itself it is the row that sticks to the bottom of a list.
class CupRankItem : public Component {
public:
    void Describe(Fields& fields) override {
        fields("headPhoto", headPhoto);
        fields("RankText", RankText);
        fields("playerName", playerName);
        fields("score", score);
    }

    void Show(const InsightRankPlayer& player, int place) {
        RankText->SetText(PlaceText(place));
        playerName->SetText(player.name);
        score->SetText(std::to_string(player.score));

        headPhoto->sprite = WeekendRankManager::GetHeaderIcon(player.headIndex);
        headPhoto->url = player.url;
        headPhoto->Load();
    }

protected:
    Ref<Text> score;

private:
    static std::string PlaceText(int place) {
        constexpr int kThousand = 1000;
        if (place <= 0) return "";
        return place > kThousand ? fmt::format("{}k", place / kThousand) : std::to_string(place);
    }

    Ref<Photo> headPhoto;
    Ref<Text> RankText, playerName;
};
PEMMLE_COMPONENT(CupRankItem);

/// A row of a list.
class UIScrollIndex : public CupRankItem {
public:
    void Describe(Fields& fields) override {
        CupRankItem::Describe(fields);
        fields("topThreeObjs", topThreeObjs);
        fields("bg", bg);
    }

    int Index() const { return index; }

    void BindData(const RankData& data, int newIndex) {
        index = newIndex;
        Object().SetName(fmt::format("Scroll{:02}", index));
        Show(data.Rows().at(index), index + 1);
        for (int medal = 0; medal < std::ssize(topThreeObjs); ++medal) topThreeObjs[medal]->SetActive(medal == index);

        // Not in `OnCreate`: a list can arrive while its tab is hidden, and then its rows are filled first.
        if (!initialColor) initialColor = score->color;
        const bool own = index + 1 == data.myRank;
        bg->SetActive(own);
        score->color = own ? Colors::kWhite : *initialColor;
    }

private:
    std::vector<Ref<SceneObject>> topThreeObjs;
    Ref<SceneObject> bg;  ///< marks the player's own row
    std::optional<Color> initialColor;
    int index = 0;
};
PEMMLE_COMPONENT(UIScrollIndex);

/// One ranking, fetched when it is first shown. Only the rows near the view exist, and they are reused as it scrolls.
class UIScroller : public Component {
public:
    void Describe(Fields& fields) override {
        fields("allTime", allTime);
        fields("cellHeight", cellHeight);
        fields("cellPadiding", cellPadding);
        fields("itemPrefab", itemPrefab);
        fields("content", content);
        fields("loading", loading);
        fields("noConnection", noConnection);
        fields("FadeCupRankItem", FadeCupRankItem);
        fields("bottomCG", bottomCG);
        fields.Handler("OnValueChange", this, &UIScroller::OnValueChange);
    }

protected:
    void OnStart() override {
        if (allTime) {
            DataManager::RankDataMg().RefreshDataAllRank({this, &UIScroller::Open});
        } else {
            DataManager::RankDataMg().RefreshDataMonthRank({this, &UIScroller::Open});
        }
    }

private:
    static constexpr int kSpareRows = 4;

    ServerCode Ranking() const { return allTime ? ServerCode::AllRank : ServerCode::MonthRank; }
    float Pitch() const { return cellHeight + cellPadding; }
    int VisibleRows() const { return static_cast<int>(Object().Size().y / Pitch()); }

    /// A list that cannot be fetched says so, in place of waiting for ever. The next opening of the window tries again.
    void Open(bool fetched) {
        loading->SetActive(false);
        noConnection->SetActive(!fetched);
        if (!fetched) return;
        const RankDataManager& ranks = DataManager::RankDataMg();
        data = allTime ? ranks.allRankData : ranks.monthRankData;
        dataCount = std::min<int>(std::ssize(data.Rows()), InsightRankMgr::kMostRows);
        // With room at the end for the sticky row, which would otherwise cover the last one.
        content->SetHeight(Pitch() * static_cast<float>(dataCount) + cellHeight);
        FadeCupRankItem->Show(InsightRankMgr::OwnRow(Ranking()), data.myRank);
        OnValueChange();
    }

    void OnValueChange() {
        if (dataCount == 0) return;
        const int first = std::max(static_cast<int>(content->AnchoredPosition().y / Pitch()), 0);
        const int end = std::min(first + VisibleRows() + kSpareRows, dataCount);
        std::erase_if(itemList, [&](const Ref<UIScrollIndex>& row) {
            bool left = row->Index() < first || row->Index() >= end;
            if (left) unUsedQueue.push_back(row);
            return left;
        });
        for (int index = first; index < end; ++index) {
            if (!RowAt(index)) CreateItem(index);
        }
        bottomCG->alpha = IsOwnRowInView(first) ? 0 : 1;
    }

    Ref<UIScrollIndex> RowAt(int index) const {
        auto found = std::ranges::find_if(itemList, [&](const auto& row) { return row->Index() == index; });
        return found == itemList.end() ? nullptr : *found;
    }

    void CreateItem(int index) {
        if (unUsedQueue.empty()) unUsedQueue.push_back(&Instantiate<UIScrollIndex>(itemPrefab, content));
        Ref<UIScrollIndex> row = unUsedQueue.front();
        unUsedQueue.pop_front();
        row->Object().SetAnchoredPosition({0, -Pitch() * static_cast<float>(index)});
        row->BindData(data, index);
        itemList.push_back(row);
    }

    /// In view means clear of the sticky row, which lies over the bottom of the list.
    bool IsOwnRowInView(int firstRow) const {
        if (data.myRank <= firstRow || data.myRank > dataCount) return false;
        const float bottomEdge = Pitch() * static_cast<float>(data.myRank) - content->AnchoredPosition().y;
        return bottomEdge <= Object().Size().y - cellHeight + cellPadding;
    }

    bool allTime = false;
    float cellHeight = 0;
    float cellPadding = 0;
    Asset<Layout> itemPrefab;
    Ref<SceneObject> content, loading, noConnection;
    Ref<CupRankItem> FadeCupRankItem;
    Ref<CanvasGroup> bottomCG;

    RankData data;
    int dataCount = 0;
    std::vector<Ref<UIScrollIndex>> itemList;
    std::deque<Ref<UIScrollIndex>> unUsedQueue;
};
PEMMLE_COMPONENT(UIScroller);

class RankThemeDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("buttonAni", buttonAni);
        fields("leftView", leftView);
        fields("rightView", rightView);
        fields("timeObj", timeObj);
        fields("timeText", timeText);
        fields.Handler("ClickLeftButton", this, &RankThemeDialog::ClickLeftButton);
        fields.Handler("ClickRightButton", this, &RankThemeDialog::ClickRightButton);
    }

protected:
    /// Being covered by another window puts the tabs' animator back to its start.
    void OnShow() override {
        if (ViewState) buttonAni->Play("1to2", 1);
    }

    void Update() override {
        timeObj->SetActive(ShowsTime());
        timeText->SetText(UnitsClock(std::chrono::seconds(SecondsLeft(MonthEnds()))));
    }

public:
    /// Until the text changes: with the second, and once a minute while it shows days.
    double StillFor() const override {
        constexpr double kPast = 1e-3;
        constexpr std::int64_t kSecondsInMinute = 60, kSecondsInDay = 24 * 3600;
        if (timeObj->ActiveSelf() != ShowsTime()) return 0;
        if (!ShowsTime()) return kStillForever;
        const std::int64_t seconds = SecondsLeft(MonthEnds());
        return SecondsUntilTick(MonthEnds()) +
               (seconds < kSecondsInDay ? 0.0 : static_cast<double>(seconds % kSecondsInMinute)) + kPast;
    }

private:
    static UtcTime MonthEnds() { return UtcTime(std::chrono::seconds(DataManager::RankDataMg().endTime)); }
    /// On the month's tab, until its end.
    bool ShowsTime() const { return !ViewState && Time::UtcNow() < MonthEnds(); }

    void ClickLeftButton() { ShowTab(false); }
    void ClickRightButton() { ShowTab(true); }

    void ShowTab(bool allTime) {
        if (std::exchange(ViewState, allTime) == allTime) return;
        leftView->SetActive(!allTime);
        rightView->SetActive(allTime);
        buttonAni->SetTrigger(allTime ? "1to2" : "2to1");
    }

    Ref<Animator> buttonAni;
    Ref<SceneObject> leftView, rightView, timeObj;
    Ref<Text> timeText;
    bool ViewState = false;  ///< true on the tab for all time
};
PEMMLE_COMPONENT(RankThemeDialog);

}  // namespace
}  // namespace pemmle

/*
 * Fills a scrolling ranking with reusable rows and keeps the player's own place in sight. A
 * request waits in a single slot until one running routine takes it, hands each entry to a row,
 * rebuilds the layout and then calls the request's callback. Rows hold a shared pointer to their
 * entry, so the player's row and its floating copy show the same record. LateUpdate compares the
 * positions of those two, so the copy must not exist while the row is unset.
 */
#include "events/tournament/week_rank_list_view.h"

#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_groups.h"
#include "events/tournament/weekend_rank_manager.h"
#include "framework/events/global_events.h"
#include "framework/logging/logger_helper.h"
#include "online/photo.h"
#include "ui/windows/ui_keys.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

namespace {

/// The rows that can be seen appear one by one, and the rest together.
constexpr std::size_t kStaggeredRows = 8;
constexpr float kRowPause = 0.02f;

/// Shows the object for that place, counted from 1, and answers whether there is one.
bool ShowOnly(const std::vector<Ref<SceneObject>>& byPlace, int place) {
    // With three objects, place 2 shows the second alone, while place 4 hides all three and
    // answers false.
    for (int i = 0; i < std::ssize(byPlace); ++i) byPlace[i]->SetActive(i + 1 == place);
    return place <= std::ssize(byPlace);
}

}  // namespace

// ---- A row

PEMMLE_COMPONENT(WeekRankItem);

WeekRankItem& WeekRankItem::Create(SceneObject& parent) {
    return *ResMgr::Instantiate("WeekRankItem.prefab", parent)->Get<WeekRankItem>();
}

void WeekRankItem::Describe(Fields& fields) {
    fields("medals", medals);
    fields("giftBoxes", giftBoxes);
    fields("highLightBG", highLightBG);
    fields("reward", reward);
    fields("rewardCoin", rewardCoin);
    fields("silverCoin", silverCoin);
    fields("rankText", rankText);
    fields("nameText", nameText);
    fields("starText", starText);
    fields("rewardText", rewardText);
    fields("silverCoinText", silverCoinText);
    fields("headPhoto", headPhoto);
    fields.Handler("ChangeName", this, &WeekRankItem::ChangeName);
}

void WeekRankItem::OnCreate() {
    EventDispatcher::AddEventListener(GlobalEvents::WeekendRankChangeName, {this, &WeekRankItem::UpdateName});
}

void WeekRankItem::Init(std::shared_ptr<RankPlayer> player) {
    // Has to come first, because IsCurPlayer and the methods below read the entry from here.
    data = std::move(player);
    highLightBG->SetActive(IsCurPlayer());
    Object().Get<Button>()->SetEnabled(IsCurPlayer());
    nameText->SetText(FirstCharacters(data->UserName, WeekendRankManager::UserNameMaxLen));
    starText->SetText(std::to_string(data->Star));
    ShowPlace();
    ShowPrize();

    headPhoto->sprite = WeekendRankManager::GetHeaderIcon(data->HeadIndex);
    headPhoto->url = data->HeadUrl;
    if (!data->HeadUrl.empty()) LoggerHelper::Log("##WeekRank##第 {} 加载头像 {}", data->Rank, data->HeadUrl);
    headPhoto->Load();
}

WeekRankItem& WeekRankItem::Clone(SceneObject& parent) const {
    WeekRankItem& copy = Create(parent);
    // The copy shares the entry but not onChangeName, which whoever asked for the copy sets.
    copy.Init(data);
    return copy;
}

bool WeekRankItem::IsCurPlayer() const {
    return data && data->DeviceID == WeekendRankManager::DeviceId();
}

void WeekRankItem::ShowPlace() const {
    // A medal replaces the number: with three medals, third place hides the text and fourth shows
    // it.
    rankText->Object().SetActive(!ShowOnly(medals, data->Rank));
    rankText->SetText(std::to_string(data->Rank));
}

void WeekRankItem::ShowPrize() const {
    reward->SetActive(data->RewardCoin > 0);
    rewardCoin->SetActive(!ShowOnly(giftBoxes, data->Rank));
    rewardText->SetText(fmt::format("x{}", data->RewardCoin));
    silverCoin->SetActive(data->RewardCoinV2 > 0);
    silverCoinText->SetText(std::to_string(data->RewardCoinV2));
}

void WeekRankItem::ChangeName() {
    UIManager::OpenUIAsync(UIKeys::WeekRankChangeNameDialog, {.type = OpenType::Over, .args = {data->UserName}});
    onChangeName();
}

void WeekRankItem::UpdateName() {
    if (!IsCurPlayer()) return;
    // The row and its copy both hear the event and write the same name into the shared entry.
    data->UserName = DataManager::WeekendRankData().UserName();
    nameText->SetText(data->UserName);
}

// ---- The list

PEMMLE_COMPONENT(WeekRankListView);

void WeekRankListView::Describe(Fields& fields) {
    fields("content", content);
}

void WeekRankListView::SetRankList(RankRows rankList, Action<> updateListOver) {
    // Overwrites a request that still waits: if B and then C arrive while A fills, C follows A and
    // B's callback never runs.
    waiting = Request{std::move(rankList), std::move(updateListOver)};
    if (!filling.IsRunning()) filling = StartRoutine(FillWhileAsked());
}

Routine WeekRankListView::FillWhileAsked() {
    while (waiting) {
        // The slot is emptied before the fill, so that a request made meanwhile, or by the
        // callback, keeps the loop going.
        const Request request = *std::exchange(waiting, std::nullopt);
        co_await InitListView(request.rankList);
        request.onOver();
    }
}

Routine WeekRankListView::InitListView(RankRows rankList) {
    curPlayerItem = nullptr;
    // Emptied before the first wait, since LateUpdate would otherwise use the copy while
    // curPlayerItem is empty.
    if (floatPlayerItem) Destroy(std::exchange(floatPlayerItem, nullptr)->Object());
    for (std::size_t i = rankList.size(); i < items.size(); ++i) items[i]->Object().SetActive(false);

    for (std::size_t i = 0; i < rankList.size(); ++i) {
        WeekRankItem& row = Row(i);
        row.Init(rankList[i]);
        if (row.IsCurPlayer()) curPlayerItem = row;
        if (i < kStaggeredRows) co_await Seconds(kRowPause);
    }
    // Positions must be settled before the row is compared with its copy.
    RebuildLayout(Object());
    if (!curPlayerItem) co_return;

    floatPlayerItem = curPlayerItem->Clone(Object());
    floatPlayerItem->Object().SetName("FloatingRow");
    // Decided at once, because the callback that follows may ask GetCurPlayer which of the two
    // shows.
    UpdateFloatItem();
}

WeekRankItem& WeekRankListView::Row(std::size_t index) {
    // Adds one row at most, so indices have to come in order from 0.
    if (index == items.size()) items.emplace_back(WeekRankItem::Create(*content));
    items[index]->Object().SetActive(true);
    return *items[index];
}

Ref<WeekRankItem> WeekRankListView::GetCurPlayer() const {
    return floatPlayerItem && floatPlayerItem->Object().ActiveSelf() ? floatPlayerItem : curPlayerItem;
}

/// A row's layout anchors it at the bottom, which is where the copy stays.
void WeekRankListView::UpdateFloatItem() {
    if (!floatPlayerItem) return;
    SceneObject& copy = floatPlayerItem->Object();
    copy.SetActive(curPlayerItem->Object().WorldPosition().y <= copy.WorldPosition().y);
}

}  // namespace pemmle

/*
 * Fills reward cells and arranges them by their number. Show rebuilds the list from scratch, with
 * one clone of the template for each reward, and each cell keeps its reward's data. FlyCoins later
 * reads that data to find the coin cell, so it has to come after Show.
 */
#include "game/tile/props/ui_prop.h"

#include "data/assets/res_mgr.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/scroll_view.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/word/ruby_fly_command.h"

namespace pemmle {
namespace {

constexpr int kColumns = 3;
constexpr std::size_t kScrollsFrom = 10;
constexpr float kScaleOfSeveral = 0.8f;
constexpr float kCoinFlightTime = 1.4f;
constexpr float kPlainClaimTime = 0.5f;

}  // namespace

PEMMLE_COMPONENT(UIProp);
PEMMLE_COMPONENT(UIPropList);

void UIProp::Describe(Fields& fields) {
    fields("propIconRoot", propIconRoot);
    fields("propCount", propCount);
    fields("propCountFormat", propCountFormat);
}

// The cell is emptied and its data stored before the config is looked up. For an unknown id it
// thus stays active but blank, and PropData still answers the new reward.
void UIProp::ShowProp(const PropLocalData& prop) {
    propData = prop;
    DestroyChildren(*propIconRoot);
    propCount->SetText("");
    Object().SetActive(true);
    if (!TileConfigData::GetItemConfig(prop.Id)) {
        return Log::Error("DataManager.Instance.SelectById<PropConfig>() return null, PropID: {}", prop.Id);
    }
    if (auto icon = ResMgr::CreatePrefab(fmt::format("{}.prefab", prop.Id), propIconRoot)) icon->Stretch();
    // The format is a field of the component and not known at compile time, hence fmt::runtime.
    // With "{0}" a count of 5 reads "5".
    propCount->SetText(fmt::format(fmt::runtime(propCountFormat), prop.Count));
}

void UIPropList::Describe(Fields& fields) {
    fields("scrollRect", scrollRect);
    fields("rewardTemplate", rewardTemplate);
}

void UIPropList::Show(const std::vector<PropLocalData>& rewards) {
    SceneObject& content = *scrollRect->content;
    // The list is emptied first, so cells holds no reference to an object that is being destroyed.
    for (const auto& cell : std::exchange(cells, {})) DestroyNow(cell->Object());
    for (const PropLocalData& reward : rewards) {
        cells.push_back(Clone(rewardTemplate->Object(), content).Get<UIProp>());
        cells.back()->ShowProp(reward);
    }

    const bool scrolls = rewards.size() >= kScrollsFrom;
    scrollRect->SetEnabled(scrolls);
    Placement& place = content.Place();
    // Below ten rewards the content is centred. From ten on, anchor and pivot move to the view's
    // edge at y 1, so the list starts there however long it is.
    place.anchorMin = place.anchorMax = place.pivot = {0.5f, scrolls ? 1 : 0.5f};
    content.SetAnchoredPosition({});
    // The full size is for a single reward. Four rewards are scaled to 0.8 and take three columns,
    // which makes two rows.
    content.SetScale(rewards.size() == 1 ? 1 : kScaleOfSeveral);
    // The lower bound of 1 keeps an empty list from asking for zero columns.
    content.Get<GridGroup>()->columns = std::clamp<int>(std::ssize(rewards), 1, kColumns);
}

float UIPropList::FlyCoins() const {
    // Only the first coin cell sends the command, even if several rewards are coins.
    for (const auto& cell : cells) {
        if (cell->PropData().Id != TilePropManager::kCoinId) continue;
        CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyData{RubyType::single, cell->Object()});
        return kCoinFlightTime;
    }
    return kPlainClaimTime;
}

}  // namespace pemmle

/*
 * Opens the map and reward pages, takes coins and writes report rows for several pages, but leaves
 * adding items to the player's stock to the callers.
 */
#include "game/tile/pages/page_steps.h"

#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/data_manager.h"
#include "data/models/game_reward_param.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/flow/tile_keys.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/store/currency_data.h"
#include "ui/pages/page_manager.h"

namespace pemmle::TilePageSteps {

void OpenMap(OpenReason reason) {
    PageManager::Instance().OpenUI(TilePages::Map, TileGameStartParams{reason});
}

bool PayOrOpenShop(int coins) {
    // The debit doubles as the check: true means the coins are already gone, so the caller must
    // not charge again.
    if (DataManager::CurrencyData().DebitBalance(coins)) return true;
    ShopDialog::Open(ShopDialog::Source);
    return false;
}

void ShowGranted(std::vector<PropLocalData> rewards, PropFrom from) {
    GameRewardParam param(std::move(rewards), from);
    // The reward page adds the items itself while this flag is set, which would grant them a
    // second time.
    param.needAddProp = false;
    PageManager::Instance().OpenUI(TilePages::Reward, param);
}

void ReportOutput(const std::string& source) {
    BQAnalyReport::Output({.source = source, .paytype = "10", .isTile = true});
}

void ReportRewards(const std::vector<PropLocalData>& rewards, const std::string& outputSource, const std::string& scene,
                   const std::string& source) {
    ReportOutput(outputSource);
    for (auto [id, count] : rewards) {
        BQAnalyReport::PutTileGetReward({scene, source, TileConfigData::GetItemType(id), id, count});
    }
}

}  // namespace pemmle::TilePageSteps

/*
 * Tells the data SDK and the social network of a purchase; each command acts by the type of row it
 * was given and ignores other types.
 */
#include "analytics/tracking/purchase_report_commands.h"

#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/eventlog/report_data_manager.h"
#include "data/config/shop_rows.h"
#include "data/config/tile_rows.h"
#include "game/word/base_game.h"
#include "game/word/level_master.h"

namespace pemmle {

void BVDIapCommand::Execute() {
    Log::Info("Execute BVDIapCommand");
    if (const auto* product = DataAs<IapProductConfig_Data>()) {
        CustomBVDSdk::SendUserBuy(product->ProductID, *product);
        // A purchase can be made with no word level running, and then there is no game whose
        // bought coins could grow.
        if (LevelMaster::instance && LevelMaster::instance->gamePtr)
            LevelMaster::instance->gamePtr->buyCoin += product->ProductCoins;
    } else if (const auto* pack = DataAs<TileShopConfig_Data>()) {
        Log::Info("Execute BVDIapCommand SendUserBuyTile");
        CustomBVDSdk::SendUserBuyTile(pack->ProductID, *pack);
    }
}

void FacebookIapCommand::Execute() {
    if (const auto* product = DataAs<IapProductConfig_Data>())
        ReportDataManager::FBLogPurchase(product->ProductDollarPrice, "USD");
}

}  // namespace pemmle

// The tile game's sheets, as they hold for this player.
#pragma once

#include "data/config/ab_testing.h"
#include "data/config/sheets.h"
#include "framework/runtime/singleton.h"

namespace pemmle {

// TODO(game/tile)
class TileConfigData : public Singleton<TileConfigData> {
public:
    std::vector<TileShopConfig_Data>& TileShopConfigList() { return ShopSheet().dataList; }
    const TileShopConfig_Data* GetTileShopConfigByProductId(const std::string& productId) {
        return ShopSheet().Find(&TileShopConfig_Data::ProductID, productId);
    }

private:
    static TileShopConfig& ShopSheet() {
        return ABGroupData::UserGroup() == UserGroup::UserB ? *Sheets::kTileShopB : *Sheets::kTileShopA;
    }
};

}  // namespace pemmle

// Picks the tile game's sheets and boards: the downloaded ones when there are any, else those of the player's group.
#pragma once

#include <string_view>
#include <vector>

#include "data/config/shop_rows.h"
#include "data/config/tile_rows.h"
#include "engine/assets/assets.h"
#include "engine/draw/sprite.h"
#include "game/tile/flow/tile_level_data_config.h"

namespace pemmle {

struct DataAsset;

/// A download can replace the calendar and its levels at any time, so don't keep those two beyond the frame.
namespace TileConfigData {

/// Any `extraName` asks for the levels of the flip and mahjong modes. A downloaded sheet serves every mode.
TileLevelConfig& TileLevelConfigList(std::string_view extraName);
TileNewLevelConfig& TileNewLevelConfigList(std::string_view extraName);
TileNewMapConfig& TileNewMapConfigList();
TileNewOpenConfig& TileNewOpenConfigList();
TileOpenConfig& TileOpenConfigList();
TileShopConfig& TileShopConfigList();

/// Null when there is no such row.
const ItemConfig_Data* GetItemConfig(int id);
/// 0 for an unknown item.
int GetItemType(int itemId);
/// The picture of a prop; null when it has none.
Asset<Sprite> GetTileProp(int propId);
TileShopConfig_Data* GetTileShopConfigByProductId(std::string_view productId);
std::vector<TileShopConfig_Data*> GetTileBigShopPackConfigs();

/// The levels of a calendar activity. Throws `AssetError` unless the ids run from 1 and each board is a number.
std::vector<TileLevelDataConfig> CalendarLevels(const TileLevelConfig& sheet);
/// `count` levels from `firstId` on. Both sheets start over at their ends, and a missing level ends the list.
std::vector<TileLevelDataConfig> TriggeredLevels(TileNewLevelConfig& levels, TileNewMapConfig& map, int firstId,
                                                 int count);

}  // namespace TileConfigData

namespace TileGameDataModule {

/// The board of that number; null when there is none.
Asset<DataAsset> LoadLevelAsset(int pLevel);

}  // namespace TileGameDataModule
}  // namespace pemmle

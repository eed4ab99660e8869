// The catalogue of the sheets in assets/sheets.
//
//     int price = Sheets::kHintA->First().Hint1;
//     for (const auto& row : Sheets::kMap->dataList) ...
//     auto* item = Sheets::kItems->Find(&ItemConfig_Data::Id, id);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/game_rows.h"
#include "data/config/house_rows.h"
#include "data/config/shop_rows.h"
#include "data/config/tile_rows.h"

namespace pemmle::Sheets {

/// The preload pool that holds them all.
inline constexpr const char* kPool = "PreloadAsset";

/// Every sheet's address, in the order of loading.
std::vector<std::string> Addresses();

/// The sheet at an address of the catalogue, in any letter case. It is read on first use and kept for the whole run,
/// across restarts too; two tabs of one text share one copy. Throws `AssetError` when it is unknown, missing or bad.
std::shared_ptr<AnySheet> Load(std::string_view address);

/// An address that knows its row type, and reads as a pointer to the sheet.
template <class Row>
struct Handle {
    const char* address;

    BaseSheet<Row>& operator*() const { return static_cast<BaseSheet<Row>&>(*Load(address)); }
    BaseSheet<Row>* operator->() const { return &**this; }
};

inline constexpr Handle<AdsConfig_Data> kAds{"AdsConfig_AndroidA.asset"};
inline constexpr Handle<IapProductConfig_Data> kProductsA{"IapProductConfig_AndroidA.asset"};
inline constexpr Handle<IapProductConfig_Data> kProductsB{"IapProductConfig_AndroidB.asset"};
inline constexpr Handle<LanguageConfig_Data> kSpareTexts{"EN_Google_Sheets.asset"};
inline constexpr Handle<MapConfig_Data> kMap{"MapConfig_MapConfig.asset"};
inline constexpr Handle<NameConfig_Data> kBoyNames{"NameConfig_boys.asset"};
inline constexpr Handle<NameConfig_Data> kGirlNames{"NameConfig_girls.asset"};
inline constexpr Handle<RateConfig_Data> kRate{"RateConfig_RateConfig.asset"};
inline constexpr Handle<LanguageConfig_Data> kLanguage{"LanguageConfig_EnConfig.asset"};
inline constexpr Handle<DailyChallengeConfig_Data> kDailyChallenge{"DailyChallengeConfig_DailyChallengeConfig.asset"};
inline constexpr Handle<HintConfig_Data> kHintA{"HintConfig_HintA.asset"};
inline constexpr Handle<HintConfig_Data> kHintB{"HintConfig_HintB.asset"};
inline constexpr Handle<HintConfig_Data> kHintC{"HintConfig_HintC.asset"};
inline constexpr Handle<Scenes_Data> kScenes{"Scenes_Sheet1.asset"};
inline constexpr Handle<Condition_Data> kConditions{"Condition_Sheet1.asset"};
inline constexpr Handle<CashStore_Data> kCashStore{"CashStore_Sheet1.asset"};
inline constexpr Handle<FurnishingTYPE_Data> kFurnishings{"FurnishingTYPE_Sheet1.asset"};
inline constexpr Handle<ColorTYPE_Data> kColors{"ColorTYPE_Sheet1.asset"};
inline constexpr Handle<MaterialTYPE_Data> kMaterials{"MaterialTYPE_Sheet1.asset"};
inline constexpr Handle<FirstHomeReward_Data> kFirstHomeReward{"FirstHomeReward_Sheet1.asset"};
inline constexpr Handle<SeasonConfig_Data> kCrowns{"SeasonConfig_Crown.asset"};
inline constexpr Handle<Sound_Data> kSounds{"Sound_Sheet1.asset"};
inline constexpr Handle<UserTrackConfig_Data> kUserTrack{"UserTrackConfig_Sheet1.asset"};
inline constexpr Handle<TileLevelConfig_Data> kTileLevelsA{"TileLevelConfig_Sheet1.asset"};
inline constexpr Handle<TileLevelConfig_Data> kTileLevelsB{"TileLevelConfig_Sheet1B.asset"};
inline constexpr Handle<TileLevelConfig_Data> kTileFlipLevelsA{"TileLevelConfig_SheetFlip.asset"};
inline constexpr Handle<TileLevelConfig_Data> kTileFlipLevelsB{"TileLevelConfig_SheetFlipB.asset"};
inline constexpr Handle<TileNewLevelConfig_Data> kTileNewLevels{"TileNewLevelConfig_Sheet1.asset"};
inline constexpr Handle<TileNewLevelConfig_Data> kTileNewFlipLevels{"TileNewLevelConfig_SheetFlip.asset"};
inline constexpr Handle<TileNewMapConfig_Data> kTileNewMap{"TileNewMapConfig_Sheet1.asset"};
inline constexpr Handle<TileNewOpenConfig_Data> kTileNewOpen{"TileNewOpenConfig_Sheet1.asset"};
inline constexpr Handle<TileOpenConfig_Data> kTileOpenA{"TileOpenConfig_Sheet1.asset"};
inline constexpr Handle<TileOpenConfig_Data> kTileOpenB{"TileOpenConfig_Sheet1B.asset"};
inline constexpr Handle<UISystemConfig_Data> kPages{"UISystemConfig_Sheet1.asset"};
inline constexpr Handle<testDeviceId_Data> kTestDevices{"testDeviceId_Sheet1.asset"};
inline constexpr Handle<Compensateconfig_Data> kCompensate{"Compensateconfig_Sheet1.asset"};
inline constexpr Handle<ConstantConfig_Data> kConstants{"ConstantConfig_Sheet1.asset"};
inline constexpr Handle<FunctionConfig_Data> kFunctionsA{"FunctionConfig_Sheet1.asset"};
inline constexpr Handle<FunctionConfig_Data> kFunctionsB{"FunctionConfig_SheetB.asset"};
inline constexpr Handle<ItemConfig_Data> kItems{"ItemConfig_Sheet1.asset"};
inline constexpr Handle<TileShopConfig_Data> kTileShopA{"TileShopConfig_UserA.asset"};
inline constexpr Handle<TileShopConfig_Data> kTileShopB{"TileShopConfig_UserB.asset"};
inline constexpr Handle<TileLanguage_Data> kTileLanguage{"TileLanguage_Sheet1.asset"};

/// The sound file of a row of `kSounds`; the button sound when there is no such row.
std::string GetSoundName(int id);

}  // namespace pemmle::Sheets

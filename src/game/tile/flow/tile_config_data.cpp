/*
 * Chooses the sheet that a lookup reads and turns its rows into level records. Levels and opening
 * rules come from a download if there is one and otherwise from the sheet of the user's test
 * group, as the shop always does; the sheets with New in their names do not depend on the group.
 * Calendar levels are checked strictly and throw on a bad row. Triggered levels wrap round their
 * sheets instead, so more can be asked for than there are rows.
 */
#include "game/tile/flow/tile_config_data.h"

#include "data/assets/res_mgr.h"
#include "data/config/ab_testing.h"
#include "data/config/sheets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "game/tile/board/data_asset.h"
#include "game/tile/flow/tile_online_config.h"

namespace pemmle {
namespace {

constexpr int kBigPack = -1;

template <class Row>
BaseSheet<Row>& ByGroup(Sheets::Handle<Row> a, Sheets::Handle<Row> b) {
    // Whoever is not in group B gets the A sheet.
    return ABGroupData::UserGroup() == UserGroup::UserB ? *b : *a;
}

/// Calendar levels have both halves in one row.
TileLevelDataConfig MakeLevel(const auto& level, const auto& slot, int chessboard) {
    // The board and its difficulty come from `level`, the rewards and prices from `slot`.
    // `chessboard` is passed apart because the calendar sheet holds it as text and the other as a
    // number.
    return {.id = level.Id,
            .levelReward = slot.LevelReward,
            .isCheckPoint = slot.Checkpoint == 1,
            .checkpointReward = slot.CheckpointReward,
            .hardMark = level.HardMark,
            .chessboard = chessboard,
            .scale = level.Scale,
            .replayCoin = slot.ReplayCoin,
            .PlayonCoin = {slot.PlayonCoin1, slot.PlayonCoin2, slot.PlayonCoin3, slot.PlayonCoin4},
            .extraStep = level.ExtraStep,
            .iconNumber = level.IconNumber,
            .rewardTime = {float(level.Time1), float(level.Time2), float(level.Time3)}};
}

template <class Row>
const Row* FindWrapped(BaseSheet<Row>& sheet, int id) {
    // Ids count from 1, hence the shift before and after the remainder: with 10 rows, 10 stays 10
    // and 11 becomes 1. `id` must be at least 1. The check for an empty sheet also prevents a
    // division by zero. The row is sought by its id, so a gap in the ids gives null.
    return sheet.dataList.empty() ? nullptr : sheet.Find(&Row::Id, (id - 1) % std::ssize(sheet.dataList) + 1);
}

}  // namespace

namespace TileConfigData {

TileLevelConfig& TileLevelConfigList(std::string_view extraName) {
    // The download is asked first, so `extraName` counts only when there is none.
    if (TileLevelConfig* downloaded = TileOnlineConfig::Instance().LevelConfig()) return *downloaded;
    return extraName.empty() ? ByGroup(Sheets::kTileLevelsA, Sheets::kTileLevelsB)
                             : ByGroup(Sheets::kTileFlipLevelsA, Sheets::kTileFlipLevelsB);
}

TileNewLevelConfig& TileNewLevelConfigList(std::string_view extraName) {
    return extraName.empty() ? *Sheets::kTileNewLevels : *Sheets::kTileNewFlipLevels;
}

TileNewMapConfig& TileNewMapConfigList() {
    return *Sheets::kTileNewMap;
}

TileNewOpenConfig& TileNewOpenConfigList() {
    return *Sheets::kTileNewOpen;
}

TileOpenConfig& TileOpenConfigList() {
    if (TileOpenConfig* downloaded = TileOnlineConfig::Instance().OpenConfig()) return *downloaded;
    return ByGroup(Sheets::kTileOpenA, Sheets::kTileOpenB);
}

TileShopConfig& TileShopConfigList() {
    return ByGroup(Sheets::kTileShopA, Sheets::kTileShopB);
}

const ItemConfig_Data* GetItemConfig(int id) {
    return Sheets::kItems->Find(&ItemConfig_Data::Id, id);
}

int GetItemType(int itemId) {
    const ItemConfig_Data* item = GetItemConfig(itemId);
    return item ? item->Type : 0;
}

Asset<Sprite> GetTileProp(int propId) {
    Asset<Layout> icon = ResMgr::LoadAssetSync<Layout>(fmt::format("{}.prefab", propId));
    // Reads the picture straight from the loaded layout, without making an object of it. A missing
    // layout or image gives null.
    Ref<Image> image = icon ? icon->root->GetInChildren<Image>(Include::Inactive) : nullptr;
    return image ? image->sprite : nullptr;
}

TileShopConfig_Data* GetTileShopConfigByProductId(std::string_view productId) {
    return TileShopConfigList().Find(&TileShopConfig_Data::ProductID, productId);
}

std::vector<TileShopConfig_Data*> GetTileBigShopPackConfigs() {
    std::vector<TileShopConfig_Data*> packs;
    for (TileShopConfig_Data& row : TileShopConfigList().dataList) {
        // The pointers lead into the sheet's own list, so they hold only as long as that list is
        // left unchanged.
        if (row.GiftContent == kBigPack) packs.push_back(&row);
    }
    return packs;
}

std::vector<TileLevelDataConfig> CalendarLevels(const TileLevelConfig& sheet) {
    // Places are filled by id, so the rows may come in any order.
    std::vector<TileLevelDataConfig> levels(sheet.dataList.size());
    for (const TileLevelConfig_Data& row : sheet.dataList) {
        auto board = ParseNumber<int>(row.Chessboard);
        // An id of 0 marks a place that is still free, which is how a repeated id is noticed. With
        // n rows, ids from 1 to n and no repeats, no place can stay empty.
        if (!board || row.Id < 1 || row.Id > std::ssize(levels) || levels[row.Id - 1].id != 0) {
            throw AssetError("bad tile level: " + row.ToString());
        }
        levels[row.Id - 1] = MakeLevel(row, row, *board);
    }
    return levels;
}

std::vector<TileLevelDataConfig> TriggeredLevels(TileNewLevelConfig& levels, TileNewMapConfig& map, int firstId,
                                                 int count) {
    std::vector<TileLevelDataConfig> list;
    for (int i = 0; i < count; ++i) {
        // The level runs on from `firstId`, but the slot starts at 1 in each call: with `firstId`
        // 8, the third entry joins level 10 to slot 3, before any wrapping.
        const auto* level = FindWrapped(levels, firstId + i);
        // A missing level ends the list early, so it can be shorter than `count`.
        if (!level) break;
        const auto* slot = FindWrapped(map, i + 1);
        if (!slot) Log::Error("mapConfig is null");
        // A missing slot costs only its own rewards and prices: the first row of the map stands
        // in, and the level is kept.
        list.push_back(MakeLevel(*level, slot ? *slot : map.First(), level->Chessboard));
    }
    return list;
}

}  // namespace TileConfigData

Asset<DataAsset> TileGameDataModule::LoadLevelAsset(int pLevel) {
    // A downloaded board takes precedence over the asset of the same number.
    if (Asset<DataAsset> downloaded = TileOnlineConfig::Instance().LoadLevel(pLevel)) return downloaded;
    return Assets::TryLoad<DataAsset>(fmt::format("{}.asset", pLevel));
}

}  // namespace pemmle

/*
 * Holds a fixed set of sheets by key, each created empty with its row type. Init() swaps in loaded
 * sheets, and the typed lookups in the header cast them back.
 */
#include "data/config/excel_data_manager.h"

#include "data/config/sheets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pemmle {
namespace {

constexpr char kKeyPrefix[] = "asset_";

template <class Row>
std::pair<const std::string, std::shared_ptr<AnySheet>> Empty(const std::string& name) {
    return {kKeyPrefix + name, std::make_shared<BaseSheet<Row>>()};
}

}  // namespace

// This list decides which keys exist, since Init() never adds one. A sheet missing here is ignored
// when it is loaded.
ExcelDataManager::ExcelDataManager()
    : sheets{
          Empty<TileLevelConfig_Data>("TileLevelConfig_Sheet1"),
          Empty<TileLevelConfig_Data>("TileLevelConfig_SheetFlip"),
          Empty<TileNewLevelConfig_Data>("TileNewLevelConfig_Sheet1"),
          Empty<TileNewLevelConfig_Data>("TileNewLevelConfig_SheetFlip"),
          Empty<TileNewMapConfig_Data>("TileNewMapConfig_Sheet1"),
          Empty<TileNewOpenConfig_Data>("TileNewOpenConfig_Sheet1"),
          Empty<TileOpenConfig_Data>("TileOpenConfig_Sheet1"),
          Empty<testDeviceId_Data>("testDeviceId_Sheet1"),
          Empty<UISystemConfig_Data>("UISystemConfig_Sheet1"),
          Empty<ConstantConfig_Data>("ConstantConfig_Sheet1"),
          Empty<FunctionConfig_Data>("FunctionConfig_Sheet1"),
          Empty<FunctionConfig_Data>("FunctionConfig_SheetB"),
          Empty<Compensateconfig_Data>("Compensateconfig_Sheet1"),
          Empty<TileShopConfig_Data>("TileShopConfig_Sheet1"),
      } {}

void ExcelDataManager::Init(const std::string& sheetType, std::shared_ptr<AnySheet> sheet) {
    // The row type is not checked here; a sheet of other rows is stored and GetData() then returns
    // null. The old sheet is released, so pointers into it dangle if this was its last owner.
    if (auto found = sheets.find(sheetType); found != sheets.end()) found->second = std::move(sheet);
}

void ExcelDataManager::WarnOfMissingRow(std::string_view sheetType, int dataId) {
    // Logs "asset_ConstantConfig_Sheet1" as "ConstantConfig_Sheet1".
    Log::Warning("{} is not contains id :{}", ReplaceAll(sheetType, kKeyPrefix, ""), dataId);
}

}  // namespace pemmle

// A private set of the tile game's and the framework's sheets, apart from the shared ones of `Sheets`.
#pragma once

#include <map>
#include <memory>

#include "data/config/base_sheet.h"

namespace pemmle {

/// A sheet's key is "asset_" and its name, as in "asset_ConstantConfig_Sheet1". Every sheet starts empty.
class ExcelDataManager {
public:
    ExcelDataManager();

    /// Does nothing for an unknown key.
    void Init(const std::string& sheetType, std::shared_ptr<AnySheet> sheet);

    /// Null for an unknown key, or a sheet of other rows.
    template <class Row>
    BaseSheet<Row>* GetData(const std::string& sheetType) const {
        auto found = sheets.find(sheetType);
        return found == sheets.end() ? nullptr : dynamic_cast<BaseSheet<Row>*>(found->second.get());
    }

    /// The row at that position, whatever its columns say. Null, with a warning, when the sheet has none there.
    template <class Row>
    Row* GetData(const std::string& sheetType, int dataId) const {
        BaseSheet<Row>* sheet = GetData<Row>(sheetType);
        if (!sheet) return nullptr;
        if (dataId >= 0 && dataId < std::ssize(sheet->dataList)) return &sheet->dataList[dataId];
        WarnOfMissingRow(sheetType, dataId);
        return nullptr;
    }

private:
    static void WarnOfMissingRow(std::string_view sheetType, int dataId);

    std::map<std::string, std::shared_ptr<AnySheet>> sheets;
};

}  // namespace pemmle

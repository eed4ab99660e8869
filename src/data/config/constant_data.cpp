/*
 * Looks up tunable values and feature gates in the sheets by id, turning a missing row into a
 * default for the caller. Feature lookups go through one helper that picks the sheet by user
 * group.
 */
#include "data/config/constant_data.h"

#include "data/config/ab_testing.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "framework/utils/x_utils.h"

namespace pemmle::ConstantData {
namespace {

const FunctionConfig_Data* FindFunction(E_FunctionConfig id) {
    auto sheet = ABGroupData::UserGroup() == UserGroup::UserA ? Sheets::kFunctionsA : Sheets::kFunctionsB;
    return sheet->Find(&FunctionConfig_Data::ID, static_cast<int>(id));
}

}  // namespace

std::string GetConstantData(ConstantID id) {
    const auto* row = Sheets::kConstants->Find(&ConstantConfig_Data::Id, static_cast<int>(id));
    return row ? row->Value : "";
}

int GetConstantDataInt(ConstantID id) {
    std::string value = GetConstantData(id);
    // A row whose value is blank also gives -1, just like a missing row.
    return value.empty() ? -1 : XUtils::TryParseInt(value);
}

int GetFunctionUnlockLevel(E_FunctionConfig id) {
    const auto* row = FindFunction(id);
    return row ? row->Level : 0;
}

bool IsFunctionOpen(E_FunctionConfig id) {
    const auto* row = FindFunction(id);
    GroupType group = DataHelper::GetGroupType();
    if (!row || group == GroupType::Default) return false;
    // With A = 1 and B = 0 the feature is open to group A only.
    return (group == GroupType::GroupA ? row->A : row->B) > 0;
}

}  // namespace pemmle::ConstantData

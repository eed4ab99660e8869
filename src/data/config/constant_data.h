// Tunable values and feature gates, from the sheets.
#pragma once

#include <string>

namespace pemmle {

/// The `Id` of a row of ConstantConfig_Sheet1.csv.
enum class ConstantID {
    E_Start,
    E_Guide_Finish_Level,
    E_RateLev_20,
    E_RateLev_40,
    E_DailyLevelUnlockCost,
    E_DailyRewardClaimShowTime,
    E_UserValue_Report_Days,
    E_RankList_CD_Times,
    E_English_Type,
    E_Interstitial_AD_Toggle,
    E_WelcomeGiftGoldCount,
    E_WelcomeGiftLogicForPay,
    E_FBRecommendCD,
    E_TileGameUsePropTimeScale = 13,
    E_TileGameBuyPropTimeScale,
    E_TileGameBuyPropTimeScaleCount,
    E_TileGameReplayTimeScale,
};

/// The `ID` of a row of the FunctionConfig sheets.
enum class E_FunctionConfig { E_Start, E_TileGame };

namespace ConstantData {

/// Empty when there is no such row.
std::string GetConstantData(ConstantID id);
/// -1 when there is no such row, and 0 when its value is not a number.
int GetConstantDataInt(ConstantID id);

/// 0 when there is no such row.
int GetFunctionUnlockLevel(E_FunctionConfig id);
/// The user group picks the sheet and the test group its column. Nothing is open to a player without a test group.
bool IsFunctionOpen(E_FunctionConfig id);

}  // namespace ConstantData
}  // namespace pemmle

/*
 * Fills the advert settings from a row of the sheet or by name through `JsonFields`, with one list
 * of settings behind both. `ForEachSetting` walks that list, and each caller passes a visitor that
 * uses the parts it needs: `ConvertToThis` takes the column, `Describe` the name.
 * `DataManager::AdsData` gives out the shared object and fills it from the sheet first, so that
 * callers have settings before the server's arrive.
 */
#include "monetization/ads/rep_ads_data.h"

#include "data/config/sheets.h"
#include "data/config/shop_rows.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/model_slot.h"
#include "framework/utils/json.h"

namespace pemmle {
namespace {

constexpr ModelSlot<RepAdsData> adsData;

/// Calls `visit` with each setting's name in the server's reply, its member and its column in the sheet.
void ForEachSetting(RepAdsData& ads, auto visit) {
    using Row = AdsConfig_Data;
    // A new setting needs a member in both structs and a line here; without the line it keeps its
    // default whichever source is read. The quoted name is the key in the reply, so it has to stay
    // as it is when a member is renamed.
    visit("Ab_Test", ads.Ab_Test, &Row::Ab_Test);
    visit("AB_Version", ads.AB_Version, &Row::AB_Version);
    // The one setting whose column has another name. `AdsData` finds the row by this same column,
    // so after a fill from the sheet `Belong` holds the player's tag.
    visit("Belong", ads.Belong, &Row::BusinessKey);
    visit("S_RV_IsShown", ads.S_RV_IsShown, &Row::S_RV_IsShown);
    visit("S_RV_BeginLevel", ads.S_RV_BeginLevel, &Row::S_RV_BeginLevel);
    visit("S_RV_RewardCoin", ads.S_RV_RewardCoin, &Row::S_RV_RewardCoin);
    visit("S_RV_RewardHint", ads.S_RV_RewardHint, &Row::S_RV_RewardHint);
    visit("S_RV_CD", ads.S_RV_CD, &Row::S_RV_CD);
    visit("GP_RV_IsShown", ads.GP_RV_IsShown, &Row::GP_RV_IsShown);
    visit("GP_RV_BeginLevel", ads.GP_RV_BeginLevel, &Row::GP_RV_BeginLevel);
    visit("GP_RV_RewardCoin", ads.GP_RV_RewardCoin, &Row::GP_RV_RewardCoin);
    visit("GP_RV_RewardHint", ads.GP_RV_RewardHint, &Row::GP_RV_RewardHint);
    visit("GP_RV_CD", ads.GP_RV_CD, &Row::GP_RV_CD);
    visit("GP_RV_LastTime", ads.GP_RV_LastTime, &Row::GP_RV_LastTime);
    visit("RV_MaxCount", ads.RV_MaxCount, &Row::RV_MaxCount);
    visit("IN_ShopOpenTimes", ads.IN_ShopOpenTimes, &Row::IN_ShopOpenTimes);
    visit("IN_CD", ads.IN_CD, &Row::IN_CD);
    visit("IN_BeginLevel", ads.IN_BeginLevel, &Row::IN_BeginLevel);
    visit("IN_MaxCount", ads.IN_MaxCount, &Row::IN_MaxCount);
    visit("WK_IN_MaxCount", ads.WK_IN_MaxCount, &Row::WK_IN_MaxCount);
    visit("WK_IN_CD", ads.WK_IN_CD, &Row::WK_IN_CD);
    visit("WK_RV_MaxCount", ads.WK_RV_MaxCount, &Row::WK_RV_MaxCount);
    visit("BANNER_BeginLevel", ads.BANNER_BeginLevel, &Row::BANNER_BeginLevel);
    visit("BeforeGame_RV_Main_IsShown", ads.BeforeGame_RV_Main_IsShown, &Row::BeforeGame_RV_Main_IsShown);
    visit("BeforeGame_RV_BeginLevel", ads.BeforeGame_RV_BeginLevel, &Row::BeforeGame_RV_BeginLevel);
    visit("BeforeGame_RV_Daily_IsShown", ads.BeforeGame_RV_Daily_IsShown, &Row::BeforeGame_RV_Daily_IsShown);
    visit("BeforeGame_RV_Probability", ads.BeforeGame_RV_Probability, &Row::BeforeGame_RV_Probability);
    visit("BeforeGame_RV_BeeCount", ads.BeforeGame_RV_BeeCount, &Row::BeforeGame_RV_BeeCount);
    visit("BeforeGame_RV_Limit", ads.BeforeGame_RV_Limit, &Row::BeforeGame_RV_Limit);
    visit("BeforeGame_RV_MaxCount", ads.BeforeGame_RV_MaxCount, &Row::BeforeGame_RV_MaxCount);
    visit("Login_RV_IsShown", ads.Login_RV_IsShown, &Row::Login_RV_IsShown);
    visit("Login_RV_CoinReward", ads.Login_RV_CoinReward, &Row::Login_RV_CoinReward);
    visit("IN_BackGame_IsShown", ads.IN_BackGame_IsShown, &Row::IN_BackGame_IsShown);
    visit("IN_BackGame_Interval", ads.IN_BackGame_Interval, &Row::IN_BackGame_Interval);
    visit("IN_BackHome_IsShown", ads.IN_BackHome_IsShown, &Row::IN_BackHome_IsShown);
    visit("IN_Ads_CD", ads.IN_Ads_CD, &Row::IN_Ads_CD);
    visit("SubworldReward_RV_IsShown", ads.SubworldReward_RV_IsShown, &Row::SubworldReward_RV_IsShown);
}

}  // namespace

void RepAdsData::ConvertToThis(const AdsConfig_Data* row) {
    // The lambda is generic because the members are strings, bools and ints. A column whose type
    // cannot be assigned to its member does not compile. With a null row a fresh object keeps its
    // defaults: switches off and numbers 0.
    if (row) ForEachSetting(*this, [row](const char*, auto& setting, auto column) { setting = row->*column; });
}

void RepAdsData::Describe(JsonFields& fields) {
    ForEachSetting(*this, [&fields](const char* name, auto& setting, auto) { fields(name, setting); });
}

RepAdsData& DataManager::AdsData() {
    // The sheet is read only while the slot is empty, so settings assigned later are not
    // overwritten by the row. The result is a reference to the shared object, and a change made
    // through it is seen by all callers.
    if (!adsData.Exists()) {
        adsData().ConvertToThis(Sheets::kAds->Find(&AdsConfig_Data::BusinessKey, BusinessData().PlayerTag()));
    }
    return adsData();
}

}  // namespace pemmle

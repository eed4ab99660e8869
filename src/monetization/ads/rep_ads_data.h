// The advert settings in force, from the sheet or from the server.
#pragma once

#include <string>

namespace pemmle {

class JsonFields;
struct AdsConfig_Data;

/// RV is a rewarded video, IN an interstitial and CD a wait in seconds.
struct RepAdsData {
    /// Takes over a row's values. A null row changes nothing.
    void ConvertToThis(const AdsConfig_Data* row);
    void Describe(JsonFields& fields);

    std::string Ab_Test;
    std::string AB_Version;
    std::string Belong;  ///< the player tag that the settings are for

    // The video that is offered on leaving the shop.
    bool S_RV_IsShown = false;
    int S_RV_BeginLevel = 0;
    int S_RV_RewardCoin = 0;
    bool S_RV_RewardHint = false;  ///< a hint instead of coins
    int S_RV_CD = 0;

    // The video button of the play screen.
    bool GP_RV_IsShown = false;
    int GP_RV_BeginLevel = 0;
    int GP_RV_RewardCoin = 0;
    bool GP_RV_RewardHint = false;
    int GP_RV_CD = 0;
    int GP_RV_LastTime = 0;  ///< how long the button stays

    // Daily limits and interstitials, and those that hold during the weekend tournament.
    int RV_MaxCount = 0;
    int IN_ShopOpenTimes = 0;  ///< shop visits that allow interstitials below the begin level
    int IN_CD = 0;
    int IN_BeginLevel = 0;
    int IN_MaxCount = 0;
    int WK_IN_MaxCount = 0;
    int WK_IN_CD = 0;
    int WK_RV_MaxCount = 0;
    int BANNER_BeginLevel = 0;

    // The bee offer before a level.
    bool BeforeGame_RV_Main_IsShown = false;
    int BeforeGame_RV_BeginLevel = 0;
    bool BeforeGame_RV_Daily_IsShown = false;
    int BeforeGame_RV_Probability = 0;  ///< per cent
    int BeforeGame_RV_BeeCount = 0;
    int BeforeGame_RV_Limit = 0;  ///< refusals after which it is no longer made
    int BeforeGame_RV_MaxCount = 0;

    // The sign-in video, interstitials on returning, and the chest's video.
    bool Login_RV_IsShown = false;
    int Login_RV_CoinReward = 0;
    bool IN_BackGame_IsShown = false;
    int IN_BackGame_Interval = 0;  ///< the least time away
    bool IN_BackHome_IsShown = false;
    int IN_Ads_CD = 0;
    bool SubworldReward_RV_IsShown = false;
};

namespace DataManager {
/// The advert settings: the sheet's row for the player's tag, until the server's are assigned to it.
RepAdsData& AdsData();
}  // namespace DataManager

}  // namespace pemmle

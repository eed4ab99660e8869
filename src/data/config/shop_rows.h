// The rows of the sheets for adverts and products.
#pragma once

#include <string>

#include "data/config/base_sheet.h"

namespace pemmle {

// The members are named after the sheets' columns.
// NOLINTBEGIN(readability-identifier-naming)

/// Advert pacing for the player tag `BusinessKey`. RV is a rewarded video, IN an interstitial, CD a wait in seconds;
/// S is the shop, GP the play screen and WK the weekend tournament.
struct AdsConfig_Data : SheetRow {
    std::string Ab_Test = Column("Ab_Test");
    std::string AB_Version = Column("AB_Version");
    std::string BusinessKey = Column("BusinessKey");
    bool S_RV_IsShown = Column("S_RV_IsShown");
    int S_RV_BeginLevel = Column("S_RV_BeginLevel");
    int S_RV_RewardCoin = Column("S_RV_RewardCoin");
    bool S_RV_RewardHint = Column("S_RV_RewardHint");
    int S_RV_CD = Column("S_RV_CD");
    bool GP_RV_IsShown = Column("GP_RV_IsShown");
    int GP_RV_BeginLevel = Column("GP_RV_BeginLevel");
    int GP_RV_RewardCoin = Column("GP_RV_RewardCoin");
    bool GP_RV_RewardHint = Column("GP_RV_RewardHint");
    int GP_RV_CD = Column("GP_RV_CD");
    int GP_RV_LastTime = Column("GP_RV_LastTime");
    int RV_MaxCount = Column("RV_MaxCount");
    int IN_ShopOpenTimes = Column("IN_ShopOpenTimes");
    int IN_CD = Column("IN_CD");
    int IN_BeginLevel = Column("IN_BegainLevel");
    int IN_MaxCount = Column("IN_MaxCount");
    int WK_IN_MaxCount = Column("WK_IN_MaxCount");
    int WK_IN_CD = Column("WK_IN_CD");
    int WK_RV_MaxCount = Column("WK_RV_MaxCount");
    int BANNER_BeginLevel = Column("BANNER_BeginLevel");
    bool BeforeGame_RV_Main_IsShown = Column("BeforeGame_RV_Main_IsShown");
    int BeforeGame_RV_BeginLevel = Column("BeforeGame_RV_BeginLevel");
    bool BeforeGame_RV_Daily_IsShown = Column("BeforeGame_RV_Daily_IsShown");
    int BeforeGame_RV_Probability = Column("BeforeGame_RV_Probability");
    int BeforeGame_RV_BeeCount = Column("BeforeGame_RV_BeeCount");
    int BeforeGame_RV_Limit = Column("BeforeGame_RV_Limit");
    int BeforeGame_RV_MaxCount = Column("BeforeGame_RV_MaxCount");
    bool Login_RV_IsShown = Column("Login_RV_IsShown");
    int Login_RV_CoinReward = Column("Login_RV_CoinReward");
    bool IN_BackGame_IsShown = Column("IN_BackGame_IsShown");
    int IN_BackGame_Interval = Column("IN_BackGame_Interval");
    bool IN_BackHome_IsShown = Column("IN_BackHome_IsShown");
    int IN_Ads_CD = Column("IN_Ads_CD");
    bool SubworldReward_RV_IsShown = Column("SubworldReward_RV_IsShown");
};
using AdsConfig = BaseSheet<AdsConfig_Data>;

enum class ShopModelType { IapProductConfigData, CashStoreData };

/// A product. The store, the shop and the server's offers fill in and change these rows while the game runs.
struct IapProductConfig_Data : SheetRow {
    std::string ProductID = Column("ProductID");
    int ProductType = Column("ProductType");
    std::string ProductDollarPrice = Column("ProductDollarPrice");
    int ProductCoins = Column("ProductCoins");
    int ProductHint1 = Column("ProductHint1");
    int ProductHint2 = Column("ProductHint2");
    int ProductHint3 = Column("ProductHint3");
    int IapType = Column("IapType");
    int ImageType = Column("ImageType");
    std::string PercentMore = Column("PercentMore");
    std::string TitleName = Column("TitleName");
    std::string LocalizedTitle = Column("LocalizedTitle");
    std::string IsoCurrencyCode = Column("IsoCurrencyCode");
    std::string TransactionID = Column("TransactionID");
    std::string Receipt = Column("Receipt");
    bool IsPurchaserSucceed = Column("IsPurchaserSucceed");
    std::string ProductLocalizedPrice = Column("ProductLocalizedPrice");
    std::string PayType = Column("PayType");
    int GiftId = Column("GiftId");
    int RemainTime = Column("RemainTime");

    ShopModelType ModelType = ShopModelType::IapProductConfigData;
};
using IapProductConfig = BaseSheet<IapProductConfig_Data>;

/// A product that the store knows but no screen sells.
struct CashStore_Data : SheetRow {
    std::string ID = Column("ID");
    std::string ProductID = Column("ProductID");
    std::string TYPE = Column("TYPE");
    std::string ProductDollarPrice = Column("ProductDollarPrice");
    int RewardType = Column("RewardType");
    int ProductReward = Column("ProductReward");
    int IapType = Column("IapType");
    std::string PercentMore = Column("PercentMore");
    std::string TitleName = Column("TitleName");
    std::string Icon = Column("Icon");
    int Subscript = Column("Subscript");
};
using CashStore = BaseSheet<CashStore_Data>;

/// A pack of the tile game's shop. `PropString` lists what it grants.
struct TileShopConfig_Data : SheetRow {
    std::string ProductID = Column("ProductID");
    float Price = Column("Price");
    std::string PropString = Column("PorpString");
    float OriginalPrice = Column("OriginalPrice");
    int SellRepeat = Column("SellRepeat");
    int Type = Column("Type");
    int ProductType = Column("ProductType");
    std::string GiftType = Column("GiftType");
    int GiftContent = Column("GiftContent");
    std::string TransactionID = Column("TransactionID");
    std::string Receipt = Column("Receipt");
};
using TileShopConfig = BaseSheet<TileShopConfig_Data>;

// NOLINTEND(readability-identifier-naming)

}  // namespace pemmle

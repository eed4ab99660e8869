// The names under which values are kept in the preference store. Saved games rely on their exact spelling. A key that
// holds what a player has or is owed is marked as held beside it, and only an act stores it.
#pragma once

#include "engine/core/deferred.h"

namespace pemmle::PrefKeys {

// Level progress.
inline constexpr char BaseDynamicLevel[] = "BaseDynamicLevel";
// Level, sub-world and world sit under three separate keys, so writing one leaves the other two as
// they were stored. Code that moves the player has to write each part that changes.
inline constexpr char Current_Level[] = "current_level";
inline constexpr char Current_Sub_World[] = "current_sub_world";
inline constexpr char Current_World[] = "current_world";
inline constexpr char Daily_Index[] = "daily_index";
// This text starts with a capital, while "daily_index" and "daily_level_save" start with a small
// letter.
inline constexpr char Daily_Level_Index[] = "Daily_level_index";
// The text shares no pattern with its neighbours: a search for "daily_level" passes over
// "DailyChallenge_progress".
inline constexpr char Daily_Level_Progress[] = "DailyChallenge_progress";
inline constexpr char Daily_Level_Save[] = "daily_level_save";
// From here to DDL_TurnTime, constant and text are identical, so one search finds both the code
// and the stored entry.
inline constexpr char DDL_LevelMap[] = "DDL_LevelMap";
inline constexpr char DDL_OnlineConfig[] = "DDL_OnlineConfig";
inline constexpr char DDL_StoreId[] = "DDL_StoreId";
inline constexpr char DDL_TurnIndex[] = "DDL_TurnIndex";
inline constexpr char DDL_TurnTime[] = "DDL_TurnTime";
inline constexpr char DynamicLevelSynced[] = "DynamicLevelSynced";
inline constexpr char Extra_prefix[] = "Extra_prefix";
inline constexpr char Extra_Progress[] = "extra_progress";
inline constexpr char First_Enter_Level[] = "first_enter_level";
inline constexpr char Level_Progress[] = "level_progress";
// `inline` gives the whole program one mark, however many files include this header. The key must
// be declared above its mark, because it is the initialiser. Passing the constant, not a second
// literal, keeps the mark and the readers of the key on one spelling.
inline const Deferred::HeldKeys heldLevelProgress{Level_Progress};
inline constexpr char Level_Save[] = "level_save";
inline constexpr char Max_Level[] = "max_level";
// The "new_unlocked_" entries are separate from the "unlocked_" entries further down. Writing one
// set does not change the other.
inline constexpr char New_Unlocked_Level[] = "new_unlocked_level";
inline constexpr char New_Unlocked_Sub_World[] = "new_unlocked_sub_world";
inline constexpr char New_Unlocked_World[] = "new_unlocked_world";
inline constexpr char Next_Locked_Level[] = "next_locked_level";
inline constexpr char PlayerWordGroup[] = "PlayerWordGroup";
// The text has a prefix that the constant lacks: the entry to look for is "SD_SaveDate".
inline constexpr char SaveDate[] = "SD_SaveDate";
inline constexpr char Unlock_ExtraWord[] = "Unlock_ExtraWord";
inline constexpr char Unlocked_Level[] = "unlocked_level";
// Names Unlocked_Level alone. The map level, sub-world and world keys below are not passed to it,
// nor is New_Unlocked_Level.
inline const Deferred::HeldKeys heldUnlockedLevel{Unlocked_Level};
inline constexpr char Unlocked_Maplevel[] = "unlocked_maplevel";
inline constexpr char Unlocked_Sub_World[] = "unlocked_sub_world";
inline constexpr char Unlocked_World[] = "unlocked_world";
inline constexpr char UserLevelConfigJson[] = "user_level_config_json";

// Tutorials.
inline constexpr char DailyGuideLevelIndex[] = "DailyGuidLevelIndex";
// The text has "Guid" where the constant has "Guide", as do the lines directly above and below.
// Making the two agree would cut existing saves off from their value: the old entry would stay
// under the old text, and a lookup under the new one would not find it.
inline constexpr char DailyGuideStep[] = "DailyGuidStep";
inline constexpr char DailyGuideThreeInfo[] = "DailyGuidThreeInfo";
// Here the text does keep "Guide", so the shorter spelling cannot be assumed for the whole group.
inline constexpr char HouseGuideIndex[] = "HouseGuideIndex";
// The NoviceGuidance texts come in two forms. This one is all small letters, while those of
// BonusDisableLength, MultiHint and ReduceMoves keep their capitals. The constant does not reveal
// the form, so read the text itself before comparing it with a stored key.
inline constexpr char NoviceGuidance_BeeReward[] = "noviceguidance_beereward";
inline constexpr char NoviceGuidance_Bonus[] = "noviceguidance_bonus";
inline constexpr char NoviceGuidance_BonusDisableLength[] = "NoviceGuidance_BonusDisableLength";
inline constexpr char NoviceGuidance_ChallengeWord[] = "noviceguidance_challengeword";
inline constexpr char NoviceGuidance_FirstLevel[] = "noviceguidance_firstlevel";
inline constexpr char NoviceGuidance_MultiHint[] = "NoviceGuidance_MultiHint";
inline constexpr char NoviceGuidance_NewSubWorld[] = "noviceguidance_newsubworld";
inline constexpr char NoviceGuidance_ReduceMoves[] = "NoviceGuidance_ReduceMoves";
inline constexpr char NoviceGuidance_RemoveAds[] = "noviceguidance_removeads";
inline constexpr char NoviceGuidance_ShuffleAndHint[] = "noviceguidance_shuffleandhint";
inline constexpr char NoviceGuidance_SpecificHint[] = "noviceguidance_specifichint";
// Spelled with "Guid" again, this time in the middle of the text.
inline constexpr char PlayerMapDailyGuideIsShowed[] = "PlayerMapDailyGuidIsShowed";
inline constexpr char SeasonGuideData[] = "SeasonGuideData";
inline constexpr char YearGuideData[] = "YearGuideData";

// Adverts.
inline constexpr char AdMaterialIndex[] = "AdMaterialIndex";
// The "m_" belongs to the stored text only.
inline constexpr char AdUserGroup[] = "m_AdUserGroup";
inline constexpr char Butterfly_RewardVideo_ShowTimes[] = "Butterfly_RewardVideo_ShowTimes";
// The "_V1" is part of the key. Raising it would start a fresh entry: readers would fall back to
// their default, and the old value would stay behind in the store.
inline constexpr char EconomicRewardVideoRatio[] = "EconomicRewardVideoRatio_V1";
inline constexpr char HalloweenLife_RewardVideo_ShowTimes[] = "HalloweenLife_RewardVideo_ShowTimes";
// The text is worded differently from the constant: "ad_inter_display_count" counts what the code
// calls ShowTimes.
inline constexpr char InterAd_ShowTimes[] = "ad_inter_display_count";
inline constexpr char Remove_Ads[] = "remove_ads";
inline constexpr char ResetRewardVideoTime[] = "ResetRewardVideoTime";
inline constexpr char RewardVideo_ShowFailTimes[] = "reward_video_show_fail_count";
// Stored as "shop_video_showtimes". A search for "reward_video" finds the failure and total
// counters on either side, but not this one.
inline constexpr char RewardVideo_ShowTimes[] = "shop_video_showtimes";
inline constexpr char RewardVideo_TotalShowTimes[] = "reward_video_total_showtimes";
inline constexpr char WrongWord_RewardVideoDlg_CloseTimes[] = "WrongWord_RewardVideoDlg_CloseTimes";
inline constexpr char WrongWordVideoTVTipShow[] = "WrongWordVideoTVTipShow";

// Prices that the server sets.
inline constexpr char EconomicButterflyMoveCoin[] = "EconomicButterflyMoveCoin_V1";
// No version ending here, nor on EconomicMarkOldUser. The other texts of this group end in one, so
// a change of version does not touch these two by pattern.
inline constexpr char EconomicConfigData[] = "EconomicConfigData";
inline constexpr char EconomicGroupAB[] = "EconomicGroupAB_V1";
inline constexpr char EconomicHalloweenMoveCoin[] = "EconomicHalloweenMoveCoin_V1";
// The text reads "EconomicIsAready_V1", one letter shorter than the constant. It has to stay so
// for entries already stored to be found.
inline constexpr char EconomicIsAlready[] = "EconomicIsAready_V1";
// The text leaves out "Mark".
inline constexpr char EconomicMarkOldUser[] = "EconomicOldUser";
inline constexpr char EconomicMultiHint[] = "EconomicMultiHint_V1";
inline constexpr char EconomicNormalHint[] = "EconomicNormalHint_V1";
inline constexpr char EconomicProductHintIndex[] = "EconomicProductHintIndex_V1";
inline constexpr char EconomicRandId[] = "EconomicRandId_V1";
inline constexpr char EconomicSpecificHint[] = "EconomicSpecificHint_V1";
// Three entries, not three values of one entry: writing version 2 leaves what is stored for
// versions 1 and 3 as it was.
inline constexpr char EconomicVersion1[] = "EconomicVersion_V1";
inline constexpr char EconomicVersion2[] = "EconomicVersion_V2";
inline constexpr char EconomicVersion3[] = "EconomicVersion_V3";

// Hints.
inline constexpr char Hint_Half_Time[] = "hint_half_time";
inline constexpr char MultiHint_Cost[] = "multihint_cost";
inline constexpr char MultiHint_Half_Time[] = "multihint_half_time";
// No underscore stands before "unlock", whereas the cost, half-time and remaining-count texts all
// begin with "multihint_".
inline constexpr char MultiHint_Unlock[] = "multihintunlock";
inline constexpr char MultiHintRemainCount[] = "multihint_remain_count";
// The multi, normal and specific counts each have a key and a mark of their own. A mark names just
// the key it is given, so a further count to be held needs its own line as well.
inline const Deferred::HeldKeys heldMultiHintRemainCount{MultiHintRemainCount};
inline constexpr char NormalHint_Cost[] = "normalhint_cost";
inline constexpr char NormalHintRemainCount[] = "normalhint_remain_count";
inline const Deferred::HeldKeys heldNormalHintRemainCount{NormalHintRemainCount};
inline constexpr char PlayerHintDouble[] = "PlayerHintDouble";
// The text drops "Purchased", and so does that of the next line.
inline constexpr char PurchasedHalfHoursHalfHint[] = "HalfHoursHalfHint";
inline constexpr char PurchasedOneHoursHalfHint[] = "OneHoursHalfHint";
// A separate entry from "hint_half_time", although both names speak of half time and hints.
inline constexpr char PurchaseHintHalfTime[] = "PurchaseHintHalfTime";
inline constexpr char SpecificHint_Cost[] = "specifichint_cost";
inline constexpr char SpecificHint_Half_Time[] = "specifichint_half_time";
inline constexpr char SpecificHintRemainCount[] = "specifichint_remain_count";
inline const Deferred::HeldKeys heldSpecificHintRemainCount{SpecificHintRemainCount};
// This text begins with "sub_multihint", but the count below is "multihintsubcount". Neither can
// be derived from the other.
inline constexpr char SubscriptionMultiHintBeginTime[] = "sub_multihint_begin_time";
inline constexpr char SubscriptionMultiHintCount[] = "multihintsubcount";
// The count is marked as held. The begin time above it is not passed to the mark.
inline const Deferred::HeldKeys heldSubscriptionMultiHintCount{SubscriptionMultiHintCount};

// The piggy bank.
inline constexpr char PiggyBankAccountLevel[] = "pb_accountlevel";
inline constexpr char PiggyBankActive[] = "pb_active";
// The capital in the middle is part of the key: "pb_accountAnimationlevel" stands beside
// "pb_accountlevel", which has none.
inline constexpr char PiggyBankAnimationLevel[] = "pb_accountAnimationlevel";
// The "pb_c_" texts carry a bare number, and the constants are sorted by name, so the numbers run
// 3, 1, 2, 5, 4 down this group. Numbers 1 to 5 are taken. A new key that reused one, say
// "pb_c_4", would share its entry with PiggyBankPopupTimes, and each would overwrite the other.
inline constexpr char PiggyBankBuyCount[] = "pb_c_3";
inline constexpr char PiggyBankClaimFreeTimes[] = "pb_c_1";
inline constexpr char PiggyBankClaimTime[] = "pb_c_2";
inline constexpr char PiggyBankCurrencyBalance[] = "pb_currency";
inline constexpr char PiggyBankFullPopupTimes[] = "pb_c_5";
inline constexpr char PiggyBankLevel[] = "pb_level";
inline constexpr char PiggyBankPopupTimes[] = "pb_c_4";
// This text is also the start of the next one, "pb_s_iaplist". Anything that picks keys by prefix
// takes both, and only a comparison of whole texts tells them apart.
inline constexpr char PiggyBankShowingIap[] = "pb_s_iap";
inline constexpr char PiggyBankShowingIapList[] = "pb_s_iaplist";

// Coins, the shop and purchases.
inline constexpr char ABCPurchase[] = "abc_purchase";
// One letter separates this text from "abc_purchase" just above. They are two entries.
inline constexpr char ABPurchase[] = "ab_purchase";
inline constexpr char ButterflyCurrentSubworld[] = "ButterflyCurrentSubworld";
inline constexpr char BuyItem[] = "buy_item";
inline constexpr char ClickShopItem[] = "ClickShopItem";
// The text is "coins", with no trace of the constant's name. A search for "currency" leads to
// "pb_currency" of the piggy bank instead.
inline constexpr char Currency[] = "coins";
inline const Deferred::HeldKeys heldCurrency{Currency};
inline constexpr char GroupPurchase[] = "group_purchase";
inline constexpr char HouseShopLastPayTime[] = "HouseShopLastPayTime";
inline constexpr char LackCoinsClose[] = "LackCoinsClose";
inline constexpr char LastOnceOfferRefreshTime[] = "LastOnceOfferRefreshTime";
inline constexpr char LimitSaleActiveTime[] = "LimitSaleActiveTime";
inline constexpr char LimitSaleIsActive[] = "LimitSaleIsActive";
// The text leaves out "Last", while the two LimitSale keys above match their constants exactly.
inline constexpr char LimitSaleLastBuyTime[] = "LimitSaleBuyTime";
inline constexpr char mapSideQuestCurrentShow[] = "mapSideQuestCurrentShow";
// The text is "new_curreny", without the second "c" of the constant, and must be typed that way
// when a store is inspected.
inline constexpr char NewCurrency[] = "new_curreny";
inline constexpr char OncePurchasedItem[] = "OncePurchasedItem";
inline constexpr char PhouseShopTotalBuyTimes[] = "PhouseShopTotalBuyTimes";
inline constexpr char Player_BuyAllItems[] = "Player_BuyAllItems";
inline constexpr char Player_ClickAllItems[] = "Player_ClickAllItems";
// The text puts "info_player" first and joins the words without underscores.
inline constexpr char Player_Open_Shop_Times[] = "info_playerOpenShopTimes";
inline constexpr char Player_PayMoneyCount[] = "Player_PayMoneyCount";
// Shortened to "Player_sop" in the store, so looking there for the constant's name finds nothing.
inline constexpr char Player_SpecialOfferPopup[] = "Player_sop";
inline constexpr char Player_theLastPayProductID[] = "Player_theLastPayProductID";
// The text starts with a small "p", unlike the constant and unlike "PlayerDistanceInTwoLogin"
// among the player's settings.
inline constexpr char PlayerDistanceInTwoPay[] = "playerDistanceInTwoPay";
inline constexpr char PlayerSubscription[] = "Player_Subscription";
inline constexpr char PlayerTheLastPayTime[] = "PlayerTheLastPayTime";
inline constexpr char PromotionPopupProgress[] = "P_PopupProgress";
// Also the start of the next text, "P_PopupTimesPerDay", so match the whole key and not a prefix.
inline constexpr char PromotionPopupTimes[] = "P_PopupTimes";
inline constexpr char PromotionPopupTimesPerDay[] = "P_PopupTimesPerDay";
// This text is the tail of "OncePurchasedItem" above. A search for it turns up both entries.
inline constexpr char PurchasedItem[] = "PurchasedItem";
inline constexpr char rateGiveCoin[] = "rateGiveCoin";
// The whole of this text is contained in "TileShopBuyPendingListItem" below. The two lists are
// separate entries with separate marks, so a purchase must be added to and cleared from the same
// one.
inline constexpr char ShopPendingList[] = "ShopBuyPendingListItem";
inline const Deferred::HeldKeys heldShopPendingList{ShopPendingList};
inline constexpr char ShowNoAdsSale[] = "ShowNoAdsSale";
// Two swapped letters separate this entry from the next: "SilverCoin" here, "SliverCoin" for
// SilverCoinBalance. The mark is given the second. Bringing the spellings together would put both
// values under one key and leave stored balances unread.
inline constexpr char SilverCoin[] = "SilverCoin";
inline constexpr char SilverCoinBalance[] = "SliverCoin";
inline const Deferred::HeldKeys heldSilverCoinBalance{SilverCoinBalance};
// The texts "sub_a_1" and "sub_a_2" differ only in the number, so a swap would make the begin time
// and the start flag read each other's entry.
inline constexpr char SubscriptionActivityBeginTime[] = "sub_a_1";
inline constexpr char SubscriptionActivityIsStart[] = "sub_a_2";
// Differs from "sub_multihint_begin_time" in the hints group. Each begin time has its own entry.
inline constexpr char SubscriptionBeginTime[] = "sub_begin_time";
inline constexpr char SubscriptionItem[] = "SubscriptionItem";
inline constexpr char TempCoin[] = "TempCoin";
inline const Deferred::HeldKeys heldTempCoin{TempCoin};
inline constexpr char TileShopPendingList[] = "TileShopBuyPendingListItem";
inline const Deferred::HeldKeys heldTileShopPendingList{TileShopPendingList};

// Sign-in, the cloud and servers.
inline constexpr char BusinessConfigVersion[] = "BusinessConfigVersion";
inline constexpr char DeviceId[] = "DeviceId";
inline constexpr char FaceBookID[] = "FaceBookID";
inline constexpr char FaceBookImageCache[] = "FaceBookImageCache";
inline constexpr char FaceBookImageURL[] = "FaceBookImageURL";
// The text adds "Player" in front, unlike the other FaceBook keys of this group.
inline constexpr char FaceBookLogined[] = "PlayerFaceBookLogined";
inline constexpr char FaceBookName[] = "FaceBookName";
inline constexpr char FaceBookUserEmail[] = "FaceBookUserEmail";
// The three gift entries follow three patterns: "GetFacebookLoginGift", "FBPendingLoginGift" and
// "FBLoginGiftClaim". Each has its own mark. The first and last constants differ only by the final
// "ed", so check which one a call names.
inline constexpr char FbLoginGiftClaimed[] = "GetFacebookLoginGift";
inline const Deferred::HeldKeys heldFbLoginGiftClaimed{FbLoginGiftClaimed};
inline constexpr char FbLoginGiftPending[] = "FBPendingLoginGift";
inline const Deferred::HeldKeys heldFbLoginGiftPending{FbLoginGiftPending};
inline constexpr char FbLoginGiftClaim[] = "FBLoginGiftClaim";
inline const Deferred::HeldKeys heldFbLoginGiftClaim{FbLoginGiftClaim};
inline constexpr char FireBaseFakeFriendDictionary[] = "FireBaseFakeFriendDictionary";
inline constexpr char FireBaseFriendDictionary[] = "FireBaseFriendDictionary";
inline constexpr char IapNetUrl[] = "IapNetUrl";
inline constexpr char IsUserSyncCloudData[] = "IsUserSyncCloudData";
inline constexpr char IsUserSyncDataDone[] = "IsUserSyncDataDone";
inline constexpr char PlayerDefaultImage[] = "PlayerDefaultImage";
inline constexpr char PlayerIDFAID[] = "PlayerIDFAID";
inline constexpr char PlayerPopFacebookPanelTimes[] = "PlayerPopFacebookPanelTimes";
inline constexpr char PlayerTempName[] = "PlayerTempName";
// "PushApp_" has an underscore in the text but not in the constant, as in the PushApp keys among
// the reports.
inline constexpr char PushAppUrlScheme[] = "PushApp_UrlScheme";
inline constexpr char SuperNetUrl[] = "SuperNetUrl";
inline constexpr char UseOnLinePData[] = "UseOnLinePData";

// Daily rewards and quests.
inline constexpr char BIDailyCompleteLevel[] = "BIDailyCompleteLevel";
inline constexpr char currentShowDailyQuest[] = "currentShowDailyQuest";
inline constexpr char dailyQuestBackList[] = "dailyQuestBackList";
// The text leaves out "Claim" and the underscore.
inline constexpr char DailyReward_ClaimTime[] = "DailyRewardTime";
// The next three constants extend this name, but their texts, such as "shown", share nothing with
// "FirstDailyRewardShowState".
inline constexpr char DailyReward_ShowState[] = "FirstDailyRewardShowState";
inline constexpr char DailyReward_ShowState_HaveShown[] = "shown";
inline constexpr char DailyReward_ShowState_NeedShow[] = "should_show";
inline constexpr char DailyReward_ShowState_NotShow[] = "cannot_show";
// Stored as "playinfo", which gives no hint of a group. The three constants below extend the name
// and hold one letter each.
inline constexpr char DailyReward_UserGroup[] = "playinfo";
inline constexpr char DailyReward_UserGroup_A[] = "A";
inline constexpr char DailyReward_UserGroup_B[] = "B";
inline constexpr char DailyReward_UserGroup_C[] = "C";
// The text has a single "r" in "Curent".
inline constexpr char EventCurrentItems[] = "EventCurentItems";
inline constexpr char EventItempos[] = "EventItempos";
inline constexpr char EventItemQueue[] = "EventItemQueue";
inline constexpr char EventItemRewardList[] = "EventItemRewardList";
inline constexpr char EventQuestPlayerLastTime[] = "EventQuestPlayerLastTime";
inline constexpr char finishedDailyQuestNormals[] = "finishedDailyQuestNormals";
inline constexpr char finishedDailyQuestSpecials[] = "finishedDailyQuestSpecials";
inline constexpr char mapQuestTypeJsonKeyMap[] = "mapQuestTypeJsonKeyMap";
inline constexpr char mapSideQuestsFinished[] = "mapSideQuestsFinished";
inline constexpr char PlayerDailySignClaimCount[] = "PlayerDailySignClaimCount";
inline constexpr char PlayerDailySignPanelShowTimes[] = "PlayerDailySignPanelShowTimes";
// The text ends in "Config", which the constant lacks. The next key keeps its "Data" in both, so
// the two stay distinct.
inline constexpr char PlayerDailySignRound[] = "PlayerDailySignRoundConfig";
inline constexpr char PlayerDailySignRoundData[] = "PlayerDailySignRoundData";
inline constexpr char PlayerLastDailySignClaimDate[] = "PlayerLastDailySignClaimDate";
inline constexpr char PlayerScoreDaily[] = "Playerscore_daily";
// The daily score is marked here, while the plain, month and overall scores stand with their marks
// in the events group. A change to how scores are held has to visit both places.
inline const Deferred::HeldKeys heldPlayerScoreDaily{PlayerScoreDaily};
inline constexpr char refreshDailyQuestTime[] = "refreshDailyQuestTime";
inline constexpr char signCountKey[] = "signCountKey";

// Events, scores and lives.
inline constexpr char ActivitysPlayerEverBeen[] = "ActivitysPlayerEverBeen";
inline constexpr char AllPlayerScore[] = "All_PlayerScore";
inline const Deferred::HeldKeys heldAllPlayerScore{AllPlayerScore};
inline constexpr char bigactivity[] = "bigactivity";
// The capital "F" of "ButterFly" comes and goes between these keys, in constant and text alike.
// Copy each name whole: "ButterFlyUnLockedLevel" and "ButterflyUnlockLevel" are two entries.
inline constexpr char ButterFlyClaimedBoxIndex[] = "ButterFlyClaimedBoxIndex";
inline constexpr char ButterflyHasNewUnlock[] = "ButterflyHasNewUnlock";
inline constexpr char ButterFlyLastID[] = "ButterFlyLastID";
inline constexpr char ButterflyLevelFailedTimes[] = "ButterflyLevelFailedTimes";
inline constexpr char ButterflyStart[] = "ButterflyStart";
inline constexpr char ButterflySubworldClaimBox[] = "ButterflySubworldClaimBox";
// The text leaves out "Subworld". It must not be confused with "ButterflyUnlockSubworld" a few
// lines down, which has that word but no "Level".
inline constexpr char ButterflySubworldUnlockLevel[] = "ButterflyUnlockLevel";
inline constexpr char ButterFlyTotalUnLockedLevel[] = "ButterFlyTotalUnLockedLevel";
inline constexpr char ButterFlyUnLockedLevel[] = "ButterFlyUnLockedLevel";
inline constexpr char ButterflyUnlockSubworld[] = "ButterflyUnlockSubworld";
inline constexpr char ButterFlyWordLibIndex[] = "ButterFlyWordLibIndex";
// This text and the next are spelled with "Buttfly", while the constants have the full word.
inline constexpr char ButterflyABRand[] = "ButtflyABRand";
inline constexpr char ButterflyCacheFileId[] = "ButtflyCacheFileId";
// "FR" replaces "FastRace" in this text, in "FRLPass" and in "FRRoomID", but "FastRaceRoomGroup"
// is written out. A search for either form finds only part of the set.
inline constexpr char FastRaceACID[] = "FRACID";
inline constexpr char FastRaceLevelPass[] = "FRLPass";
inline constexpr char FastRaceRoomGroup[] = "FastRaceRoomGroup";
inline constexpr char FastRaceRoomID[] = "FRRoomID";
inline constexpr char GiveUpdateReward[] = "give_update_reward";
inline constexpr char GiveUpdateReward_Version[] = "give_update_reward_version";
// The Halloween time and count have counterparts without the prefix below, "LatestLifeTime" and
// "LifeCount". These are four entries, so writing one pair leaves the other as it was.
inline constexpr char HalloweenLatestLifeTime[] = "HalloweenLatestLifeTime";
inline constexpr char HalloweenLifeCount[] = "HalloweenLifeCount";
inline constexpr char InfinityLifeDuration[] = "InfinityLifeDuration";
inline constexpr char InfinityLifeStartTime[] = "InfinityLifeStartTime";
inline constexpr char LatestLifeTime[] = "LatestLifeTime";
inline constexpr char LifeCount[] = "LifeCount";
inline constexpr char MonthPlayerScore[] = "Month_PlayerScore";
inline const Deferred::HeldKeys heldMonthPlayerScore{MonthPlayerScore};
inline constexpr char PlayerActivityConfig[] = "PlayerActivityConfig";
inline constexpr char PlayerGetedRewardTimes[] = "PlayerGetedRewardTimes";
inline constexpr char PlayerGetedRewardWeeks[] = "PlayerGetedRewardWeeks";
inline constexpr char PlayerInitRankScore[] = "PlayerInitRankScore";
inline constexpr char PlayerLastAllScore[] = "PlayerLastAllScore";
inline constexpr char PlayerPresRewardDataTime[] = "PlayerPresRewardDataTime";
// The text is "PPLevel", while the score on the next line is stored under its full name.
inline constexpr char PlayerPreviousLevel[] = "PPLevel";
inline constexpr char PlayerPreviousScore[] = "PlayerPreviousScore";
inline constexpr char PlayerRefreshRewardTimes[] = "PlayerRefreshRewardTimes";
// The ending "_Inbox_Rank" exists only in the text.
inline constexpr char PlayerRewardGifts[] = "PlayerRewardGifts_Inbox_Rank";
// Written with a small "s", as in "Playerscore_daily". The month and overall scores have
// "PlayerScore" with a capital inside their texts.
inline constexpr char PlayerScore[] = "Playerscore";
inline const Deferred::HeldKeys heldPlayerScore{PlayerScore};
inline constexpr char SeasonScoreData[] = "SeasonScoreData";

// Reports and test groups.
inline constexpr char ABTestingRandId[] = "ABTestingRandId_New";
inline constexpr char AcRandId[] = "AcRandId";
inline constexpr char AppsflyerAllData[] = "AppsflyerAllData";
inline constexpr char BIABtab[] = "BIABtab";
inline constexpr char BIMainCompleteLevel[] = "BIMainCompleteLevel";
inline constexpr char BQFBBaseDataFbId[] = "BQFBBaseDataFbId";
inline constexpr char BQReportedBaseData[] = "BQReportedBaseData";
inline constexpr char BQReportedInitialValue[] = "BQReportedInitialValue";
inline constexpr char BQReportedTagChangeValue[] = "BQReportedTagChangeValue";
inline constexpr char ChannelConversion[] = "channel_conversion";
// The constant speaks of a group, the text of "channel_organic".
inline constexpr char ChannelGroup[] = "channel_organic";
inline constexpr char Player_PlayerTag[] = "Player_PlayerTag";
inline constexpr char PlayerFirstTag[] = "PlayerFirstTag";
inline constexpr char PlayerTaggingTagByAppsflyer[] = "PlayerTaggingTagByAppsflyer";
inline constexpr char PushAppCacheFileId[] = "PushApp_CacheFileId";
// The text drops "Mark", just as that of EconomicMarkOldUser does.
inline constexpr char PushAppMarkOldUser[] = "PushApp_OldUser";
inline constexpr char PushAppRandId[] = "PushApp_RandId";
inline constexpr char ReportNotification[] = "ReportNotification";
inline constexpr char sevenDayRetention[] = "sevenDayRetention";
inline constexpr char twoDayRetention[] = "twoDayRetention";

// The player and their settings.
inline constexpr char disableNotiKey[] = "disableNotiKey";
inline constexpr char fiveRatedKey[] = "fiveRatedKey";
inline constexpr char HS_first[] = "HS_first";
inline constexpr char InstallTimeUTC[] = "InstallTimeUTC";
inline constexpr char MusicEnable[] = "music_enabled";
inline constexpr char PassLevelDayAverage[] = "passlevel_day_average";
inline constexpr char Player_CompleteLevel_PerDay[] = "player_complete_level_per_day";
inline constexpr char Player_Downloadbackground[] = "downloadbackground";
inline constexpr char Player_Free[] = "Player_Free";
// GetDays in PlayerRecords asks for this key first and returns 0 while it is absent. It is a
// different entry from the "FirstPlayInstall" mark that SetPlayerOnToday tests, so removing one
// does not reset the other.
inline constexpr char Player_Install_Day[] = "FirstInstallDay";
inline constexpr char Player_isOldPlayer[] = "Player_isOldPlayer";
inline constexpr char Player_Login_Days[] = "player_login_days";
inline constexpr char Player_LoginConsecutiveDays[] = "player_login_consecutive_days";
inline constexpr char Player_MaxLoginConsecutiveDays[] = "player_max_login_consecutive_days";
inline constexpr char Player_Near_Login_Time[] = "Info_playernearloginPayTime";
// Begins with "Info_P" where the text above begins with "Info_p", so it is not simply that text
// with "Day" added.
inline constexpr char Player_Near_Login_Time_Day[] = "Info_PlayernearloginPayTimeDay";
inline constexpr char Player_Setting_Notification[] = "localnotification_enabled";
inline constexpr char PlayerDistanceInTwoLogin[] = "PlayerDistanceInTwoLogin";
// The text ends in "Itmes", with two letters the other way round from the constant.
inline constexpr char PlayerGatherItems[] = "PlayerGatherItmes";
inline constexpr char PlayerLanguage[] = "Player_Languages_info_word";
inline constexpr char PlayerOpenGameTimes[] = "PlayerOpenGameTimes";
inline constexpr char PlayerPreserve[] = "PlayerPreserve";
inline constexpr char PlayerRateGame[] = "rate_game";
inline constexpr char PrivacyPolicyShown[] = "PrivacyPolicyShown";
inline constexpr char RequestPushAuthentication[] = "RequestPushAuthentication";
// The text says "sound" where the constant says SFX, and follows the form of "music_enabled".
inline constexpr char SFXEnable[] = "sound_enabled";
inline constexpr char uFirstOpenApp[] = "uFirstOpenApp";

}  // namespace pemmle::PrefKeys

// Fixed values that several features share. Hosts, links and ids are in assets/settings.json instead.
#pragma once

#include "engine/core/version.h"

namespace pemmle::Const {

// What the servers know this client as.
inline constexpr char Version[] = PEMMLE_VERSION;
inline constexpr char Platform[] = "Android";
inline constexpr char iOSVersion[] = "2.5.0";
// Follows the build like Version, whereas iOSVersion is a literal that has to be edited by hand.
inline constexpr char AndroidVersion[] = PEMMLE_VERSION;
inline constexpr int AppVersionCodeInEditor = 999;

// Board and answers.
inline constexpr float CELL_GAP_COEF = 0.0f;
inline constexpr float COL_GAP_COEF = 0.4f;
inline constexpr float CELL_MAX_SIZE = 210.0f;
inline constexpr char HorizontalShort[] = "H";
inline constexpr char verticalShort[] = "V";
// Begins with HorizontalShort, so a prefix test for "H" also matches "HA"; compare the whole text
// or try the longer one first. The vertical pair behaves alike.
inline constexpr char HorizontalAloneShort[] = "HA";
inline constexpr char verticalAloneShort[] = "VA";
// An answer cannot contain this character itself, or it would be cut in two.
inline constexpr char AnswerSplit = '|';

// Prices and rewards (coins).
inline constexpr int HINT_COST = 50;
inline constexpr int SPECIFIC_HINT_COST = 100;
// HintConfig_Data has prices for the same three kinds of hint; a change here does not reach that
// sheet.
inline constexpr int MULTI_HINT_COST = 280;
inline constexpr int PER_STAR_REWARD = 1;
inline constexpr int RATE_REWARD = 25;
inline constexpr int FBLogin_REWARD = 500;
// Two rewards of 25 pay for one HINT_COST of 50, four for a specific hint, and twelve are needed
// for the 280 of a multi hint.
inline constexpr int VIDEO_REWARD = 25;
inline constexpr int SUBLEVEL_REWARD = 25;
inline constexpr int DAILY_REWARD = 15;
// Separate from FBLogin_REWARD, which is 500; changing one leaves the other as it is.
inline constexpr int FacebookLoginCoin = 200;
inline constexpr int FacebookPanelPopTimes = 0;
inline constexpr int ButterFlyMoveCoin = 280;
// Equal to ButterFlyMoveCoin and MULTI_HINT_COST in value only; nothing ties the three together.
inline constexpr int HalloweenMoveCoin = 280;

// World structure and unlock levels.
inline constexpr int NUM_SUBWORLD = 5;
inline constexpr int NUM_FIRSTLEVEL = 12;
inline constexpr int NUM_LEVEL = 18;
inline constexpr int CompleteMaxLevel = 110;
inline constexpr int EventsOpenLevel = 15;
// These levels are compiled in, unlike the ones that ConstantData::GetFunctionUnlockLevel() reads
// from a sheet.
inline constexpr int DailyUnlockLevel = 15;
inline constexpr int HouseUnlockLevel = 1;
inline constexpr int UnLockSeasonLevel = 30;
inline constexpr int PiggyBankLevel = 4;
// Levels 4 to 12 reach PiggyBankLevel but not yet this one.
inline constexpr int PiggyBankActiveLevel = 13;

// Lives.
inline constexpr int LifeMaxCount = 3;
// An ordinary number stands for unlimited lives, so test for it before counting down: 999 less 1
// is 998, which no longer matches.
inline constexpr int LifeCountInfinity = 999;
// Fills an empty stock exactly to LifeMaxCount. Added to one life it makes 4, so the sum needs a
// cap where the maximum has to hold.
inline constexpr int addLifeCount = 3;

// Daily challenge.
inline constexpr int MaxDailyLevels = 5;
// Not a multiple of MaxDailyLevels: 204 groups of five leave 2 over.
inline constexpr int DailyLevelCount = 1022;
inline constexpr int DailyGuideStep1 = 1;
inline constexpr int DailyGuideStep2 = 2;
inline constexpr int DailyGuideStep3 = 3;
// The half step takes the number 4, so the later values run one ahead of their names: step 4 is 5
// and step 5 is 6.
inline constexpr int DailyGuideStep3_5 = 4;
inline constexpr int DailyGuideStep4 = 5;
inline constexpr int DailyGuideStep5 = 6;

// Level files and folders.
inline constexpr char LevelFolder[] = "level";
// Filled by position: 2 and 3 give level_2_3.txt.
inline constexpr char LevelText[] = "level_{0}_{1}.txt";
inline constexpr char MapText[] = "mapdata";
inline constexpr char BonusFolder[] = "extraword";
inline constexpr char DailyLevelFolder[] = "dailylevel";
inline constexpr char DailyGuideLevelFolder[] = "dailyguidelevel";
inline constexpr char DailyLevelText[] = "daily_level_{0}.txt";
inline constexpr char GuideDailyLevelText[] = "guide_daily_level_{0}.txt";
inline constexpr char ButterflyLevelFolder[] = "butterflylevel";
// Has no extension, unlike the other level names, so code that adds or strips ".txt" has to treat
// it separately.
inline constexpr char ButterflyLevelText[] = "butterfly_level_{0}";

// Shop, currency and result codes.
inline constexpr char CurrencyDollar[] = "0";
inline constexpr char CurrencyDiamond[] = "1";
// The product numbers run opposite to the currency texts above: cash is 1 here but the dollar is
// "0", and diamond is 0 here but "1" there. Do not convert one into the other by value.
inline constexpr int ProductCash = 1;
inline constexpr int ProductDiamond = 0;
inline constexpr int ProductKey = 2;
// A third numbering, in which diamond is 2.
inline constexpr int FixtypeCash = 1;
inline constexpr int FixtypeDiamond = 2;
inline constexpr int MaxKeyCount = 80;
// Also the beginning of "hint11", "hint12" and "hint13", so these have to be compared whole.
inline constexpr char NormalHintCostCoin[] = "hint1";
inline constexpr char SpecificHintCostCoin[] = "hint2";
inline constexpr char MultiHintCostCoin[] = "hint3";
inline constexpr char NormalHintCostCount[] = "hint11";
inline constexpr char SpecificHintCostCount[] = "hint12";
inline constexpr char MultiHintCostCount[] = "hint13";
inline constexpr char Rebirth[] = "Rebirth";
inline constexpr char BuyLife[] = "BuyLife";
inline constexpr char Holiday_Rebirth[] = "Holiday_Rebirth";
inline constexpr char Holiday_BuyLife[] = "Holiday_BuyLife";
inline constexpr int DONTWIN = 0;
inline constexpr int WIN = 1;
inline constexpr char AppName[] = "pemmle";  ///< what the ids of the store's products begin with

// Tags, groups and timers.
inline constexpr char DefaultTag[] = "campaign";
inline constexpr char WordGroups[] = "ABC";
inline constexpr char DefaultWordGroups[] = "Default";
inline constexpr bool DEAndFRForceGroup = true;
// One of the letters in WordGroups.
inline constexpr char DEAndFRForceGroupName[] = "A";
inline constexpr char EconomicTag[] = "test_price";
inline constexpr int RewardVideoResetPerHours = 8;
inline constexpr int SubscriptionRewardMultiHintTime = 6;
inline constexpr int SubscriptionLoopTime = 21600;
inline constexpr int InstallAppMaxDays = 5;
inline constexpr int OpenShopMaxTimes = 30;
inline constexpr float RankPanelWaitloading = 0.2f;

// Asset folders and names.
inline constexpr char AssetDir[] = "StreamingAssets";
// No slash at either end, so joining has to supply the separators.
inline constexpr char SubWordIconFolder[] = "custom/preload/icons";
inline constexpr char TournamentHeadIconFolder[] = "custom/preload/tournamentheads";
inline constexpr char SoundBundleFolder[] = "Sound";
inline constexpr char MusicBundleFolder[] = "Music";
inline constexpr char ActivitysBundleFolder[] = "Activitys";
inline constexpr char BackgroundFolder[] = "background";
inline constexpr char MapLevelTag[] = "MapLevel";
inline constexpr char BackgroundEffectFolder[] = "bgeffect";
inline constexpr char ConfigBundleFolder[] = "config";
inline constexpr char ConfigFBcache[] = "fb.jpg";
inline constexpr char ProductTextAsset[] = "iap_android";
// The same text as BackgroundEffectFolder, but this names an asset; renaming one does not rename
// the other.
inline constexpr char LocalEffectTextAsset[] = "bgeffect";
inline constexpr char assetBundleLocalPath[] = "Android";
inline constexpr char assetBundleOnlinePath[] = "online";
inline constexpr char IapEncryptAssetName[] = "iapencrypt";
inline constexpr char ServerWordFolderName[] = "WordVexly_ABC_Android";
// Carries a slash at both ends: what goes before must not end in one, and a file name can follow
// directly.
inline constexpr char OnLineActivitysAssetFolder[] = "/WordVexlyAssets/Android/online/halloween/";
inline constexpr char LocalActivityConfigFileName[] = "ActivityConfig";
inline constexpr char LocalButterflyConfigFileName[] = "butterflyconfig";
inline constexpr char BackGroundBlurWorldSuffix[] = "_b";
// The underscore keeps the first world apart from later ones: "12_" does not begin with "1_".
inline constexpr char BackGroundFirstWorldPrefix[] = "1_";

}  // namespace pemmle::Const

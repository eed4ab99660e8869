// The names of windows. Each is the address of a layout.
#pragma once

namespace pemmle {

namespace UIKeys {

// The window framework.
inline constexpr char UIManager[] = "UIManager.prefab";
// `UIManager` loads this one on the spot, because it is needed while another layout is still on
// its way. It is switched on and off rather than opened and closed, so it is not in the list of
// open windows and `FindOpen` does not find it.
inline constexpr char BlockDialog[] = "BlockDialog.prefab";
// Every key in this namespace is spelled like its address without the `.prefab`.
inline constexpr char CommTipDialog[] = "CommTipDialog.prefab";
inline constexpr char NormalNotice[] = "NormalNotice.prefab";
inline constexpr char OkDialog[] = "OkDialog.prefab";
inline constexpr char PlayerNotice[] = "PlayerNotice.prefab";
inline constexpr char QuitDialog[] = "QuitDialog.prefab";
inline constexpr char QuitGameDialog[] = "QuitGameDialog.prefab";
// Toasts share this one key. The next in the queue waits while the key is being opened or a window
// of that name is open.
inline constexpr char ToastWindow[] = "ToastWindow.prefab";
inline constexpr char WaitDialog[] = "WaitDialog.prefab";
inline constexpr char YesNoDialog[] = "YesNoDialog.prefab";

// The features.
inline constexpr char BeeRewardVideoDialog[] = "BeeRewardVideoDialog.prefab";
// A layout opened through `UIManager` needs a window component on its root, or creating the window
// throws.
inline constexpr char BonusFeedBackDialog[] = "BonusFeedBackDialog.prefab";
inline constexpr char BonusWorldDialog[] = "BonusWorldDialog.prefab";
inline constexpr char ChooseSyncDataDialog[] = "ChooseSyncDataDialog.prefab";
inline constexpr char ChooseSyncDataTipDialog[] = "ChooseSyncDataTipDialog.prefab";
inline constexpr char CommSingleRewardDialog[] = "CommSingleRewardDialog.prefab";
inline constexpr char CommentDialog[] = "CommentDialog.prefab";
inline constexpr char DailySelectDialog[] = "DailySelectDialog.prefab";
// A key need not end in Dialog. The layer comes from the `uiType` of the window component in the
// layout, not from the name.
inline constexpr char DailyThreeWrong[] = "DailyThreeWrong.prefab";
inline constexpr char Debug_Dialog[] = "Debug_Dialog.prefab";
inline constexpr char DictionaryDialog[] = "DictionaryDialog.prefab";
inline constexpr char DictionaryExplainDialog[] = "DictionaryExplainDialog.prefab";
// The list is in byte order, with capitals before small letters, so this stands before
// `EnterBonusWord`.
inline constexpr char EStoreDialog[] = "EStoreDialog.prefab";
inline constexpr char EnterBonusWord[] = "EnterBonusWord.prefab";
inline constexpr char ExtraWordDialog[] = "ExtraWordDialog.prefab";
inline constexpr char FBLoginFailDialog[] = "FBLoginFailDialog.prefab";
inline constexpr char FBLoginGiftDialog[] = "FBLoginGiftDialog.prefab";
inline constexpr char FBSignInDialog[] = "FBSignInDialog.prefab";
inline constexpr char FastRaceDialog[] = "FastRaceDialog.prefab";
inline constexpr char FastRaceGiftDialog[] = "FastRaceGiftDialog.prefab";
inline constexpr char FastRaceHelpDialog[] = "FastRaceHelpDialog.prefab";
// The prefix is shorter than in the two keys below, so a search for their common prefix misses
// this one.
inline constexpr char FourSeasHelpDialog[] = "FourSeasHelpDialog.prefab";
inline constexpr char FourSeasonsActivityDialog[] = "FourSeasonsActivityDialog.prefab";
inline constexpr char FourSeasonsGuiDialog[] = "FourSeasonsGuiDialog.prefab";
inline constexpr char GiftDialog[] = "GiftDialog.prefab";
inline constexpr char HintRewardDialog[] = "HintRewardDialog.prefab";
inline constexpr char HowToPlayDialog[] = "HowToPlayDialog.prefab";
inline constexpr char LevelComingSoonDialog[] = "LevelComingSoonDialog.prefab";
inline constexpr char MapDialog[] = "MapDialog.prefab";
inline constexpr char MultiHintGuideDialog[] = "MultiHintGuideDialog.prefab";
inline constexpr char NewSettingPanel[] = "NewSettingPanel.prefab";
inline constexpr char OldRateDialog[] = "OldRateDialog.prefab";
inline constexpr char PickDailyGift[] = "PickDailyGift.prefab";
inline constexpr char PrivacyPolicyDialog[] = "PrivacyPolicyDialog.prefab";
inline constexpr char Promotion_NewPlayer_Dialog[] = "Promotion_NewPlayer_Dialog.prefab";
inline constexpr char Promotion_Normal_Dialog[] = "Promotion_Normal_Dialog.prefab";
inline constexpr char PushContinueDialog[] = "PushContinueDialog.prefab";
inline constexpr char PushDialog[] = "PushDialog.prefab";
// Mind the capital A: names are compared letter by letter, and case counts.
inline constexpr char PushDisAbleDialog[] = "PushDisAbleDialog.prefab";
inline constexpr char RankThemeDialog[] = "RankThemeDialog.prefab";
inline constexpr char RemoveAdSuccessDialog[] = "RemoveAdSuccessDialog.prefab";
inline constexpr char RewardVideoDialog[] = "RewardVideoDialog.prefab";
inline constexpr char SelectCloudProgressDialog[] = "SelectCloudProgressDialog.prefab";
inline constexpr char SelectHowToPlayDialog[] = "SelectHowToPlayDialog.prefab";
inline constexpr char ShopSuccessDialog[] = "ShopSuccessDialog.prefab";
inline constexpr char SpecialLevelDialog[] = "SpecialLevelDialog.prefab";
inline constexpr char UITileGameGuideActivityOpen[] = "UITileGameGuideActivityOpen.prefab";
inline constexpr char UITileRules[] = "UITileRules.prefab";
inline constexpr char WeekRankChangeNameDialog[] = "WeekRankChangeNameDialog.prefab";
inline constexpr char WeekRankFinishDialog[] = "WeekRankFinishDialog.prefab";
inline constexpr char WeekRankGiftDialog[] = "WeekRankGiftDialog.prefab";
inline constexpr char WeekRankListDialog[] = "WeekRankListDialog.prefab";
// An open window carries its key as `uiName`, and looking up, closing and numbering go by that
// text. Two keys with equal text would be one window to them.
inline constexpr char WeekRankStartTipDialog[] = "WeekRankStartTipDialog.prefab";

}  // namespace UIKeys

/// The screens shown while a scene loads.
namespace UIPrefabName {

// Here the address does not follow from the constant's name, unlike the keys above, so look for
// uses by the constant and for the layout by the text.
inline constexpr char LoadingPrefab[] = "ChristmasmapLoading.prefab";
/// A format, for the number of the daily map.
inline constexpr char LoadingDailyStarPrefab[] = "DailymapLoading_S{0}.prefab";
// A finished address, with no number to fill in, unlike the one before it.
inline constexpr char HouseLoadingPrefab[] = "HouseLoading.prefab";

}  // namespace UIPrefabName
}  // namespace pemmle

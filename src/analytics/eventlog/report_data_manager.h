// The catalogue of named analytics events: one function for each moment worth counting. Each gathers its own
// parameters, keeps to its own "only once" rule where it has one, and never throws.
#pragma once

#include <string>

namespace pemmle {

struct IapProductConfig_Data;
struct RepGiftData;

enum class HintPayType { COSTCOINS, FREE };

/// How the level stood when a hint was used.
struct HintReport {
    HintPayType payType = HintPayType::COSTCOINS;
    int completeness = 0;
    int wrongtimes = 0;
};

/// The product behind a buy button or an offer. A plain shop item has no store, offer or time left.
struct OfferReport {
    std::string campaign{};
    std::string purchaseType{};
    std::string productId{};
    std::string storeId = "-1";
    std::string offerId = "-1";
    std::string remainTime = "-1";
};

namespace ReportDataManager {

// Start-up, the home screen and the app's life.
void Home_loaded_start();
void Home_loaded_end();
void Loadlevel1();
void Backtogame();
void LocalNoticeClick();
void InitLocalNotification();
void LocalNoticeSend();
void HomeGamePlay();
void DailySignGiftClaim();
void PrivacyPolicyDialogAgree();
void PrivacyPolicyDialogPopup();
void ADInit();
void IapFailInit();
void ClickSetting();
/// 2 when it leaves a classic or tournament level, 3 when it leaves the daily one, otherwise -1.
void ClickSettingBottom(int type);
void pressHowToPlay();
void pressMapBtn();
void RateDialogOut();
void PlayerClickRate();
void Ratepopup_close();

// Word play and the flow of levels.
void Loading_level();
void Combo(int time);
void PlaySceneSortButtonClick();
void PlaySceneHintButtonClick(const HintReport& hint);
void GamePlayBtnHintSpecific(int completeness, int wrongtimes);
void GamePlayBtnHint2Success(const HintReport& hint);
void GamePlayBtnHintConfirm(const HintReport& hint);
void GamePlayBtnHintMulti(const HintReport& hint, int letters, int cost);
/// Hint 1 is the normal one, 2 the specific one and 3 the multi hint.
void UseHint(int hint);
void BuyHint(int hint);
/// Call these for any level: only the milestones are reported, each once.
void FirstPlayLevel(int level);
void FirstCompleteLevel(int level);
void FirstPromoteDialogShow();
void FirstPromoteDialogThenCompleteLevel();
void WordLevelWin(int absLevel);
void Level1pass_popup();
void SubWorldWinDialogShow();
void SubWorldWinDialogClickNext(bool adEnable);
void ReportDicBtnClick();

// Tutorials.
void Level1_spell1();
void Level1_spell2();
void Hint1_teach();
void Hint2TeachChoose();
void Hint2_teach_use();
void Extraword_explain();
void Load_level13();
void Removeads_explain();

// The daily challenge and the tournament.
void PlayerPlayDaily();
void PlayerDailywin(int stars);
/// 1 enters today's level, 2 the classic level instead, 3 closes the dialog.
void pressDailyPlay(int type);
/// 0 declines, 1 goes to see.
void pressLevelDailyGuide(int type);
void WeekRankBtnClick(const std::string& location);
void WeekRankRewardClaim(int rank);
void WeekRankReset(const std::string& reason);
void WeekRankEnd(const std::string& reason);
void WeekRankGetList(const std::string& path);

// The shop and offers. Where the shop was opened from is read from `ShopDialog::Source`.
void ShopDialogOpenSuccess();
void FirstNoCoin();
void ShopDialogClose(bool isAdMatchCondition, bool isAdCached);
void PlaySceneShopButtonClick();
void ShopItemButtonClick(const OfferReport& offer);
void ShopSaleItemButtonClick(const OfferReport& offer);
void PromotionShopItemButtonClick(const OfferReport& offer);
void PromotionShopDialogPopup(const OfferReport& offer);
void ShopSuccessDialogPopup(const std::string& campaign, const std::string& productId);
void HandleGiftSuccess(const RepGiftData& data);

// Rewarded videos.
void RewardVideoButtonClick();
void GameRewardVideoButtonClick();
void AllRewardedVideoComplete(const std::string& type);
void GameRewardVideoComplete();
void RewardVideoPlaySuccess();
void ShopRewardVideoDigClose();
void WrongWordRewardVideoDlgPopup();
void WrongWordRewardVideoDlgClose();
void SubWorldRewardVideoButtonClick();
void LackCoinRewardVideoButtonClick();
void BonusWordRewardVideoButtonClick();
void QuarnReceivedAndroidVideoChanged(bool available);

// Social login and synchronisation.
void FacebookLogin();
void FacebookLoginSuccess();
void FirstFbLogin();
void FBFirstLoginCoin();
void SyncButtonClick();
void UseCloudSyncData();
void UseLocalSyncData();
void SyncDataError(const std::string& error);
void UpdateDataError(const std::string& error);

// Checks of stored data, and failures. The first four are given the two stored copies that differ.
void UnlockWordError(int unlock1, int unlock2);
void UnlockSuWordError(int unlock1, int unlock2);
void UnlockLevelError(int unlock1, int unlock2);
void CurrencyError(int coin1, int coin2);
void PlayerCostMoneyErrorReport(float stored, float computed);
void AnlyTag(const std::string& position);
void Exception(const std::string& position);
void ExceptionType(const std::string& position);
/// For the log's exception hook. `errortype` is "Type: message"; one without a colon is ignored.
void PostUseException_new(const std::string& errortype, const std::string& errorlog);

// The player as a whole: at every start, at the first purchase ever, and at every purchase.
void PlayerLogin();
void FirstPaySuccess(const IapProductConfig_Data& item);
void ShopItemPurchaserSuccess(const IapProductConfig_Data& item);
void FBLogPurchase(const std::string& purchaseAmount, const std::string& currency);

}  // namespace ReportDataManager
}  // namespace pemmle

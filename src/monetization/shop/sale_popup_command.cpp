/*
 * Gathers the player's counters, lets a rule function without side effects choose a reason, and
 * opens the window that fits the offer's type. The daily pop-up count raised on opening feeds the
 * limit at the next run, and a member flag keeps the last call from repeating until `Release`
 * clears it.
 */
#include "monetization/shop/sale_popup_command.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "monetization/store/iap_data.h"
#include "monetization/store/purchase_data.h"
#include "online/rep_gift_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr float kNoviceDelay = 0.5f;

bool IsChoosingCloudProgress() {
    return UIManager::GetUI(UIKeys::SelectCloudProgressDialog) || UIManager::GetUI(UIKeys::ChooseSyncDataTipDialog) ||
           UIManager::GetUI(UIKeys::ChooseSyncDataDialog);
}

void ShowPromotionDialog(const RepGiftData& offer) {
    switch (IapType{offer.Type}) {
        case IapType::SaleGift: UIManager::OpenUIAsync(UIKeys::Promotion_Normal_Dialog); break;
        case IapType::NoviceGift:
            UIManager::OpenUIAsync(UIKeys::Promotion_NewPlayer_Dialog, {.delay = kNoviceDelay});
            break;
        default: return;
    }
    // Reached only for the two types that open a window, so other types use up none of the day's
    // pop-ups.
    DataManager::ShopData().PromotePopupTimesPerDay += 1;
}

}  // namespace

SalePopupReason ReasonForSalePopup(const RepGiftData& offer, const SalePopupFacts& facts) {
    bool lacksProduct = IapType{offer.Type} == IapType::SaleGift && (!offer.Config || offer.Config->Id.empty());
    // `PN` is a daily limit: with 2, counts of 0 and 1 pass and 2 does not.
    if (lacksProduct || facts.unlockedLevel < offer.FPL || facts.popupsToday >= offer.PN) return SalePopupReason::None;

    int completed = facts.levelsCompletedToday;
    // Zero completed levels must be ruled out, since 0 is divisible by any `PL`, and a `PL` of 0
    // would divide by zero. With 3, the window is due after levels 3 and 6.
    if (completed > 0 && offer.PL != 0 && completed % offer.PL == 0) return SalePopupReason::LevelCount;
    return !facts.lastCallShown && offer.Time <= offer.PT ? SalePopupReason::LastCall : SalePopupReason::None;
}

void SalePopupCommand::Execute() {
    std::shared_ptr<RepGiftData> offer = DataManager::GiftData;
    if (!offer || IsChoosingCloudProgress()) return;

    SalePopupFacts facts{
        .unlockedLevel = DataManager::LevelData().CurrentAbsUnlockLevel(),
        .popupsToday = DataManager::ShopData().PromotePopupTimesPerDay(),
        .levelsCompletedToday = DataManager::PlayerData().CompleteLevelPerDay(),
        .lastCallShown = m_RemainTimePop,
    };
    SalePopupReason reason = ReasonForSalePopup(*offer, facts);
    // Set for this reason alone: when the level count wins, the last call is still to come.
    if (reason == SalePopupReason::LastCall) m_RemainTimePop = true;
    if (reason != SalePopupReason::None) ShowPromotionDialog(*offer);
}

}  // namespace pemmle

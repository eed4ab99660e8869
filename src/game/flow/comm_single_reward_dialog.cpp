/*
 * Shows a queue of rewards in one window, the front one at a time. Display passes the queue and a
 * callback through the window arguments, and OnOpen takes them out again by position. From then on
 * ShowNext and OnClickClaim take turns: the routine brings in the front reward and enables the
 * button, and the press pays it, drops it and starts the routine again until the queue is empty
 * and the window closes.
 */
#include "game/flow/comm_single_reward_dialog.h"

#include "data/models/data_manager.h"
#include "engine/motion/tween.h"
#include "game/flow/reward_item_type.h"
#include "game/flow/reward_mgr.h"
#include "game/word/ruby_fly_command.h"
#include "monetization/store/currency_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

namespace {

constexpr float kSwapTime = 0.5f;
constexpr float kCoinFlightTime = 1.4f;

}  // namespace

PEMMLE_COMPONENT(CommSingleRewardDialog);

Asset<Sprite> CommSingleRewardDialog::RewardSingleData::GetIcon() const {
    if (icon) return icon;
    std::string address = iconName.empty() ? RewardMgr::GetRewardImage(ID) : iconName;
    return address.empty() ? nullptr : Assets::TryLoad<Sprite>(address);
}

void CommSingleRewardDialog::Display(OpenType openType, RewardData rewardData, Action<> onClose) {
    UIManager::OpenUIAsync(UIKeys::CommSingleRewardDialog,
                           {.type = openType, .args = {std::move(rewardData), std::move(onClose)}});
}

void CommSingleRewardDialog::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("rewardIconImg", rewardIconImg);
    fields("rewardCountText", rewardCountText);
    fields("claimBtn", claimBtn);
    fields.Handler("OnClickClaim", this, &CommSingleRewardDialog::OnClickClaim);
}

void CommSingleRewardDialog::OnOpen() {
    UIWindowBase::OnOpen();
    rewards = ArgOr<RewardData>(0);
    closeCallback = ArgOr<Action<>>(1);
}

/// Being covered by another window ends the dialog's routines, so it starts afresh each time it shows.
void CommSingleRewardDialog::OnShow() {
    StartRoutine(ShowNext(0));
}

void CommSingleRewardDialog::OnClose() {
    UIWindowBase::OnClose();
    closeCallback();
}

Routine CommSingleRewardDialog::ShowNext(float delay) {
    // The button stays away until the new reward has fully appeared, so a press cannot claim one
    // that is not yet on show.
    claimBtn->SetActive(false);
    co_await Seconds(delay);
    if (rewards.empty()) co_return Close();

    co_await Tween::Scale(rewardIconImg, 0, kSwapTime);
    rewardIconImg->sprite = rewards.front().GetIcon();
    // Without a sprite the image is made invisible, and only the count is seen.
    rewardIconImg->SetAlpha(rewardIconImg->sprite ? 1 : 0);
    rewardCountText->SetText(fmt::format("x{}", rewards.front().Count));
    co_await Tween::Scale(rewardIconImg, 1, kSwapTime).Ease(Ease::OutBack);
    claimBtn->SetActive(true);
}

void CommSingleRewardDialog::OnClickClaim() {
    if (rewards.empty()) return Close();
    if (rewards.front().ID == static_cast<int>(RewardItemType::Coin)) {
        CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyData{RubyType::stack, rewardIconImg->Object()});
        DataManager::CurrencyData().CreditBalance(rewards.front().Count, RubyAniType::MoreCoin, kCoinFlightTime);
    }
    // Dropped at once and not in the routine, because OnShow starts again with the front reward:
    // one that was paid but still queued would be offered a second time.
    rewards.pop_front();
    // The wait lets the coins finish their flight. With the two swaps, the next button comes after
    // 1.4 + 0.5 + 0.5 = 2.4 seconds; after the last reward the window closes at 1.4.
    StartRoutine(ShowNext(kCoinFlightTime));
}

}  // namespace pemmle

// The windows that hand over coins or a hint: after a video, an invitation, a good rating or a long absence.
#include "analytics/tracking/prop_statistics_data.h"
#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "engine/draw/text.h"
#include "framework/runtime/timer.h"
#include "game/word/ruby_fly_command.h"
#include "game/word/single_coin_fly.h"
#include "game/word/skill_data.h"
#include "monetization/shop/ads_on_sale_icon_ctrl.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {
namespace {

/// Coins behind a claim button. The player cannot close it without them.
class ClaimDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("coinsStartTrans", coinsStartTrans);
        fields("description", description);
        fields("claimButton", claimButton);
        fields.Handler("Claim", this, &ClaimDialog::Claim);
    }

    void Close() override {
        if (haveClaim) UIWindowBase::Close();
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        giftCoins = ArgOr(0, DialogData{.coin = giftCoins}).coin;
        description->SetText(Description());
    }

    /// Covering the window stops its timer, and its button is gone by then.
    void OnShow() override {
        constexpr float kLingerTime = 1;
        if (haveClaim) Timer::Schedule(this, kLingerTime, &ClaimDialog::Close);
    }

    /// A change of scene closes every window, and the coins have been earned.
    void OnClose() override {
        if (!std::exchange(haveClaim, true)) Credit();
        UIWindowBase::OnClose();
    }

    virtual std::string Description() const = 0;
    virtual void Credit() = 0;
    virtual void FlyCoins() = 0;

    Ref<SceneObject> coinsStartTrans;
    int giftCoins = 25;  ///< unless the opener names another amount

private:
    void Claim() {
        if (!ResponseClick() || std::exchange(haveClaim, true)) return;
        claimButton->SetActive(false);
        Credit();
        FlyCoins();
        OnShow();
    }

    Ref<Text> description;
    Ref<SceneObject> claimButton;
    bool haveClaim = false;
};

class GiftDialog : public ClaimDialog {
protected:
    std::string Description() const override { return LanguageManager::Get("GiftDialog_des_getcoin", giftCoins); }

    void Credit() override {
        constexpr float kFlightTime = 1.2f;
        DataManager::CurrencyData().CreditBalance(giftCoins, RubyAniType::MoreCoin, kFlightTime);
    }

    void FlyCoins() override {
        CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyData{RubyType::stack, coinsStartTrans});
    }
};

/// A gift that flies to the display as five coins.
class FiveCoinsDialog : public ClaimDialog {
protected:
    explicit FiveCoinsDialog(RewardLocation bookedAs) : location(bookedAs) {}

    void Credit() override {
        constexpr float kFlightTime = 1;
        DataManager::CurrencyData().CreditBalance(giftCoins, RubyAniType::SingleCoin, kFlightTime);
        DataManager::PropStatisticsData().AddReward(location, {.coin = giftCoins});
    }

    void FlyCoins() override {
        constexpr int kCoins = 5;
        if (auto icon = AdsOnSaleIconCtrl::instance()) icon->TriggerRubyAni(RubyAniType::SingleCoin);
        StartRoutine(FlyUtil::Fly({.from = coinsStartTrans->WorldPosition(), .count = kCoins}));
    }

private:
    RewardLocation location;
};

class RateGiftDialog : public FiveCoinsDialog {
public:
    RateGiftDialog() : FiveCoinsDialog(RewardLocation::rate) {}

protected:
    std::string Description() const override { return fmt::format("<size=40>X</size>{}", giftCoins); }
};

/// Welcomes a player back.
class BackDialog : public FiveCoinsDialog {
public:
    BackDialog() : FiveCoinsDialog(RewardLocation::back_game) { giftCoins = kWelcomeGift; }

protected:
    std::string Description() const override { return LanguageManager::Get("BackDialog_Text_description", giftCoins); }

private:
    static constexpr int kWelcomeGift = 100;
};

class HintRewardDialog : public UIWindowBase {
protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        DataManager::SkillData().AddNormalHintCount(1);
    }
};

}  // namespace

PEMMLE_COMPONENT(GiftDialog);
PEMMLE_COMPONENT(RateGiftDialog);
PEMMLE_COMPONENT(BackDialog);
PEMMLE_COMPONENT(HintRewardDialog);

}  // namespace pemmle

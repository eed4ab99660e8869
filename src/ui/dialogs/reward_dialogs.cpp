// The windows that hand over coins or a hint: after a video, an invitation, a good rating or a long absence.
#include "analytics/tracking/prop_statistics_data.h"
#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "engine/core/screen.h"
#include "engine/draw/text.h"
#include "engine/motion/tween.h"
#include "framework/commands/command_channel.h"
#include "framework/runtime/timer.h"
#include "framework/utils/x_utils.h"
#include "game/word/ruby_fly_command.h"
#include "monetization/shop/ads_on_sale_icon_ctrl.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// Coins behind a claim button. The player cannot close it without them.
///
/// The coins are stored once, by the tap that claims them, unless the opener has stored them already. Whatever closes
/// or uncovers the window before the claim's steps have shown them shows them at once, since the player has earned
/// them either way.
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
        const auto data = ArgOr(0, DialogData{.coin = giftCoins});
        giftCoins = data.coin;
        banked = data.banked;
        description->SetText(Description());
    }

    /// Covering the window ends its claim steps; when it comes back, the claim is finished at once.
    void OnShow() override {
        constexpr float kLingerTime = 1;
        if (!haveClaim) return;
        CreditOnce(CounterDelay());
        Timer::Schedule(this, kLingerTime, &ClaimDialog::Close);
    }

    /// A change of scene closes every window.
    void OnClose() override {
        haveClaim = true;
        CreditOnce(CounterDelay());
        UIWindowBase::OnClose();
    }

    virtual std::string Description() const = 0;
    /// Runs the claim's steps, which end in `Close`.
    virtual void StartClaim() = 0;
    /// Stores the coins, unless they are banked already, and tells the counters of them after `counterDelay`.
    virtual void Credit(float counterDelay) = 0;

    void CreditOnce(float counterDelay) {
        if (!std::exchange(credited, true)) Credit(counterDelay);
    }

    /// From the first coins' landing to the counter's counting up.
    static constexpr float kCounterDelay = 0.6f;
    /// From the coins' setting off to the counter's counting up.
    virtual float CounterDelay() const { return kCounterDelay; }

    Ref<SceneObject> coinsStartTrans;
    int giftCoins = 25;  ///< unless the opener names another amount
    bool banked = false;

private:
    void Claim() {
        if (!ResponseClick() || std::exchange(haveClaim, true)) return;
        claimButton->SetActive(false);
        StartClaim();
    }

    Ref<Text> description;
    Ref<SceneObject> claimButton;
    bool haveClaim = false;
    bool credited = false;
};

/// A heap of coins bursts from the picture; the counter takes them in as they land.
class GiftDialog : public ClaimDialog {
protected:
    std::string Description() const override { return LanguageManager::Get("GiftDialog_des_getcoin", giftCoins); }

    void StartClaim() override {
        constexpr float kLongestClaim = 10;
        PlaySFX("btn_normal.wav");
        StartRoutine(BurstAndClose());
        Timer::Schedule(this, kLongestClaim, &ClaimDialog::Close);
    }

    void Credit(float counterDelay) override {
        if (!banked) DataManager::CurrencyData().Bank(giftCoins);
        DataManager::CurrencyData().CreditBalance(giftCoins, RubyAniType::MoreCoin, counterDelay, true, false);
    }

    float CounterDelay() const override { return kBurstTime; }

private:
    /// The heap takes this long to reach the counter.
    static constexpr float kBurstTime = 1.2f;

    Routine BurstAndClose() {
        constexpr float kLingerTime = 1;
        CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyData{RubyType::stack, coinsStartTrans});
        CreditOnce(CounterDelay());
        co_await Seconds(kLingerTime);
        Close();
    }
};

/// One coin of a claim, on a bent way to the coin display. It shrinks as it sets off and is gone when it arrives.
class ClaimCoin : public Component {
public:
    struct Flight {
        float startScale;
        float endScale;
    };

    /// `pace` is that of the coin button that the coin flies to.
    void Fly(Vec2 from, Vec2 to, Flight flight, Ease pace) {
        Object().SetWorldPosition(from);
        Object().SetScale(flight.startScale);
        StartRoutine(FlyTo(from, to, flight.endScale, pace));
    }

private:
    static constexpr float kFlightTime = 1;
    static constexpr float kShrinkTime = 0.3f;
    static constexpr float kBend = -0.4f;

    Routine FlyTo(Vec2 from, Vec2 to, float endScale, Ease pace) {
        Tween::Scale(Object(), endScale, kShrinkTime);
        co_await Tween::Path(Object(), {XUtils::GetMiddlePoint(from, to, kBend), to}, kFlightTime).Ease(pace);
        Destroy(Object());
    }
};

/// A gift whose five coins fly one after another to the display. The counter counts up once the last has left.
class FiveCoinsDialog : public ClaimDialog {
protected:
    FiveCoinsDialog(RewardLocation bookedAs, ClaimCoin::Flight flight) : location(bookedAs), flight(flight) {}

    void StartClaim() override {
        if (auto icon = AdsOnSaleIconCtrl::instance()) icon->TriggerRubyAni(RubyAniType::SingleCoin);
        CreditOnce(LaunchTime() + kCounterDelay);
        StartRoutine(FlyAndClose());
    }

    void Credit(float counterDelay) override {
        if (!banked) {
            DataManager::CurrencyData().Bank(giftCoins);
            DataManager::PropStatisticsData().AddReward(location, {.coin = giftCoins});
        }
        DataManager::CurrencyData().CreditBalance(giftCoins, RubyAniType::SingleCoin, counterDelay, true, false);
    }

private:
    static constexpr int kCoins = 5;
    static constexpr float kFirstGap = 0.06f, kGapGrowth = 0.01f;

    static constexpr float Gap(int coin) { return kFirstGap + kGapGrowth * static_cast<float>(coin); }

    /// From the first coin's setting off to the last's.
    static constexpr float LaunchTime() {
        float total = 0;
        for (int i = 0; i < kCoins; ++i) total += Gap(i);
        return total;
    }

    static Vec2 Display() {
        auto icon = AdsOnSaleIconCtrl::instance();
        return icon ? icon->GetCoinTransform()->WorldPosition() : Screen::ScreenToWorld(Screen::Size());
    }

    static Ease Pace() {
        auto icon = AdsOnSaleIconCtrl::instance();
        return icon ? icon->CoinAnimCurve() : Ease::InOutCubic;
    }

    /// The coins fly above every window, so that they outlive this one.
    Routine FlyAndClose() {
        const Vec2 from = coinsStartTrans->WorldPosition();
        for (int i = 0; i < kCoins; ++i) {
            SceneObject& coin = *ResMgr::Instantiate("ClaimCoin.prefab", UIManager::Layer(UIType::TopBar));
            coin.Add<ClaimCoin>().Fly(from, Display(), flight, Pace());
            PlaySFX("getcoin.wav");
            co_await Seconds(Gap(i));
        }
        Close();
    }

    RewardLocation location;
    ClaimCoin::Flight flight;
};

class RateGiftDialog : public FiveCoinsDialog {
public:
    RateGiftDialog() : FiveCoinsDialog(RewardLocation::rate, {.startScale = 0.5f, .endScale = 0.2f}) {}

protected:
    std::string Description() const override { return fmt::format("<size=40>X</size>{}", giftCoins); }
};

/// Welcomes a player back.
class BackDialog : public FiveCoinsDialog {
public:
    BackDialog() : FiveCoinsDialog(RewardLocation::back_game, {.startScale = 1.5f, .endScale = 0.7f}) {
        giftCoins = kWelcomeGift;
    }

protected:
    std::string Description() const override { return LanguageManager::Get("BackDialog_Text_description", giftCoins); }

private:
    static constexpr int kWelcomeGift = 100;
};

/// Shows the hint that a video has earned; the video's end stored it.
class HintRewardDialog : public UIWindowBase {};

}  // namespace

PEMMLE_COMPONENT(GiftDialog);
PEMMLE_COMPONENT(ClaimCoin);
PEMMLE_COMPONENT(RateGiftDialog);
PEMMLE_COMPONENT(BackDialog);
PEMMLE_COMPONENT(HintRewardDialog);

}  // namespace pemmle

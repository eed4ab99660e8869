// Windows and a button for campaigns that are not running: nothing in the game shows them at present.
#include "data/config/links.h"
#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"
#include "game/word/ruby_fly_command.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/store/iap_data.h"
#include "online/platform_util.h"
#include "ui/widgets/my_button.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// Waits for a purchase of ad removal, which is up to its opener, and hands over the coins that come with it.
class NoAdsOnSaleDialog : public ShopBaseDialog {
public:
    void Describe(Fields& fields) override {
        ShopBaseDialog::Describe(fields);
        fields("coinsStartTrans", coinsStartTrans);
        fields.Handler("OnBuyProduct", this, &NoAdsOnSaleDialog::OnBuyProduct);
    }

private:
    void OnOpen() override {
        ShopBaseDialog::OnOpen();
        EventDispatcher::AddEventListener(GlobalEvents::PurchaseSuccessful,
                                          {this, &NoAdsOnSaleDialog::OnPurchaseSuccessful});
    }

    void OnBuyProduct() {
        constexpr float kLongestWait = 15;
        StartLoading();
        // Also while another window covers this one.
        Timer::Schedule(Loom::Current(), kLongestWait, {this, &ShopBaseDialog::StopLoading});
    }

    void OnPurchaseSuccessful(const IapProductConfig_Data& product) {
        if (product.ProductCoins <= 0) return Close();
        CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyData{RubyType::single, coinsStartTrans});
        UIManager::OpenUIAsync(UIKeys::ShopSuccessDialog, {.type = OpenType::Replace, .args = {product}});
    }

    Ref<SceneObject> coinsStartTrans;
};

/// Announces a sale that is bound to a level. It has no product yet.
class LevelOnSaleDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("OnBuyProduct", this, &LevelOnSaleDialog::OnBuyProduct);
    }

private:
    void OnBuyProduct() { PlaySFX("btn_normal.wav"); }
};

/// Leads to a level's sale, and goes when the sale's clock has run out.
class ButtonLevelOnSale : public MyButton {
public:
    void Describe(Fields& fields) override {
        fields("trans", trans);
        fields.Handler("OnClockComplete", this, &ButtonLevelOnSale::OnClockComplete);
    }

protected:
    void OnStart() override {
        MyButton::OnStart();
        EventDispatcher::AddEventListener(GlobalEvents::Activation_Level_Action,
                                          {this, &ButtonLevelOnSale::OnActivation});
    }

    void OnDestroy() override {
        EventDispatcher::RemoveEventListener(GlobalEvents::Activation_Level_Action,
                                             {this, &ButtonLevelOnSale::OnActivation});
    }

private:
    /// A level's sale has begun. The button already shows it, so there is nothing to add yet.
    void OnActivation() {}

    void OnClockComplete() { StartRoutine(FadeAway()); }

    Routine FadeAway() {
        constexpr float kFadeTime = 0.5f;
        Tween::Scale(trans, 0, kFadeTime);
        co_await Tween::Fade(Ref(Object()), 0, kFadeTime);
        Destroy(Object());
    }

    Ref<SceneObject> trans;
};

/// Lets the player pick one of several offers. It has a close button and nothing of its own.
class ChooseOfferDialog : public UIWindowBase {};

/// Invites the player to follow the game's page.
class PromotionIPhoneXDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("OnClickFollowUs", this, &PromotionIPhoneXDialog::OnClickFollowUs);
    }

private:
    void OnClickFollowUs() { PlatformUtil::OpenURL(Const::FACEBOOKMAINURL()); }
};

}  // namespace

PEMMLE_COMPONENT(NoAdsOnSaleDialog);
PEMMLE_COMPONENT(LevelOnSaleDialog);
PEMMLE_COMPONENT(ButtonLevelOnSale);
PEMMLE_COMPONENT(PromotionIPhoneXDialog);
PEMMLE_COMPONENT(ChooseOfferDialog);

}  // namespace pemmle

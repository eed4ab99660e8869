/*
 * Shows the sale badge until the player has opened the shop once in this run, and serves as the
 * target for flying coins. An offer can arrive before or after the button exists: `OnStart` looks
 * for one already there, and the `GiftDataRev` listener catches later ones. Both give way to
 * `s_OpenShop`, which outlives the scene's button, so a new scene does not bring the badge back.
 */
#include "monetization/shop/ads_on_sale_icon_ctrl.h"

#include "data/models/data_manager.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "framework/events/global_events.h"
#include "game/tile/props/prop_root.h"
#include "monetization/store/purchase_data.h"
#include "online/rep_gift_data.h"

namespace pemmle {
namespace {

constexpr float kBadgeFadeTime = 0.3f;

Ref<AdsOnSaleIconCtrl> newest;
/// Whether the player has pressed the coin button in this run.
bool s_OpenShop = false;

}  // namespace

PEMMLE_COMPONENT(AdsOnSaleIconCtrl);

// Searches the scene when no button is known, for instance before its `OnCreate` has run. If none
// is found, the next call searches again.
Ref<AdsOnSaleIconCtrl> AdsOnSaleIconCtrl::instance() {
    if (!newest) newest = Scenes::FindOfType<AdsOnSaleIconCtrl>();
    return newest;
}

void AdsOnSaleIconCtrl::Describe(Fields& fields) {
    fields("saleIcon", saleIcon);
    fields("RubyBalanceAni", RubyBalanceAni);
    fields("coinTransform", coinTransform);
    fields("ShopCoinTransform", ShopCoinTransform);
    fields("ShopCoinOverrideTransform", ShopCoinOverrideTransform);
    fields("CoinAnimCurve", coinAnimCurve);
}

Ref<SceneObject> AdsOnSaleIconCtrl::GetCoinTransform() const {
    if (ShopCoinOverrideTransform) return ShopCoinOverrideTransform;
    // Ends at the button's own object, so callers of either getter have a target even when no coin
    // is assigned.
    return coinTransform ? coinTransform : Ref(Object());
}

Ref<SceneObject> AdsOnSaleIconCtrl::GetShopCoinTransform() const {
    if (ShopCoinOverrideTransform) return ShopCoinOverrideTransform;
    return ShopCoinTransform ? ShopCoinTransform : GetCoinTransform();
}

void AdsOnSaleIconCtrl::OnCreate() {
    newest = this;
    EventDispatcher::AddEventListener(GlobalEvents::GiftDataRev, {this, &AdsOnSaleIconCtrl::OnRevGiftData});
}

void AdsOnSaleIconCtrl::OnStart() {
    const auto& offer = DataManager::GiftData;
    bool isOnSale = offer && offer->HasProduct();
    FadeSaleIcon(isOnSale && !s_OpenShop ? 1 : 0);
}

void AdsOnSaleIconCtrl::OnRevGiftData() {
    if (!s_OpenShop) FadeSaleIcon(1);
}

// Fading out leaves the object active at alpha 0; fading in activates it first, since an inactive
// badge would not be seen. The running fade is stopped beforehand, or a press during a fade-in
// would leave two fades pulling at the same alpha.
void AdsOnSaleIconCtrl::FadeSaleIcon(float alpha) {
    if (!saleIcon) return;
    if (alpha > 0) saleIcon->SetActive(true);
    Tween::KillAll(saleIcon);
    Tween::Fade(saleIcon, alpha, kBadgeFadeTime);
}

void AdsOnSaleIconCtrl::OnClickStore() {
    // While a prop is in use the press is ignored altogether, and the badge stays.
    if (auto props = Scenes::FindOfType<PropRoot>(); props && props->IsUsingProp()) return;
    if (DataManager::ShopData().ShowNoAdsSale()) DataManager::ShopData().ShowNoAdsSale = false;
    // A button without a badge does not set the flag, so a badge in another scene can still be
    // shown.
    if (saleIcon) s_OpenShop = true;
    FadeSaleIcon(0);
}

// The strings are the animator's trigger names and have to match it. Types other than these three
// play nothing.
void AdsOnSaleIconCtrl::TriggerRubyAni(RubyAniType type) {
    if (!RubyBalanceAni) return;
    if (type == RubyAniType::SingleCoin) RubyBalanceAni->SetTrigger("Shake");
    if (type == RubyAniType::MoreCoin) RubyBalanceAni->SetTrigger("Coinmore");
    if (type == RubyAniType::PromoUp) RubyBalanceAni->SetTrigger("Shadow");
}

}  // namespace pemmle

// What a scene's coin button does for the shop: its sale badge, its small animations, and where coins fly to.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"
#include "monetization/store/currency_data.h"

namespace pemmle {

class Animator;

class AdsOnSaleIconCtrl : public Component {
public:
    /// Empty in a scene without a coin button.
    static Ref<AdsOnSaleIconCtrl> instance();

    void Describe(Fields& fields) override;

    /// Where coins fly to: the override when a screen has set one, else the coin.
    Ref<SceneObject> GetCoinTransform() const;
    /// Where coins bought in the shop fly to; the override wins here too.
    Ref<SceneObject> GetShopCoinTransform() const;
    /// The ease of a flight into this button.
    Ease CoinAnimCurve() const { return coinAnimCurve; }
    void TriggerRubyAni(RubyAniType type);
    /// The button was pressed: the badge has done its job for this run.
    void OnClickStore();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnRevGiftData();
    void FadeSaleIcon(float alpha);

    Ref<SceneObject> saleIcon;
    Ref<Animator> RubyBalanceAni;
    Ref<SceneObject> coinTransform;
    Ref<SceneObject> ShopCoinTransform;          ///< optional
    Ref<SceneObject> ShopCoinOverrideTransform;  ///< optional
    Ease coinAnimCurve = Ease::InCubic;
};

}  // namespace pemmle

// What a scene's coin button does for the shop: its sale badge, its small animations, and where coins fly to.
#pragma once

#include "engine/scene/component.h"
#include "monetization/store/currency_data.h"

namespace pemmle {

class Animator;

class AdsOnSaleIconCtrl : public Component {
public:
    /// Empty in a scene without a coin button.
    static Ref<AdsOnSaleIconCtrl> instance();

    void Describe(Fields& fields) override;

    Ref<SceneObject> GetCoinTransform() const { return coinTransform ? coinTransform : Ref(Object()); }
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
};

}  // namespace pemmle

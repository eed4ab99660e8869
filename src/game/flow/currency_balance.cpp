#include "game/flow/currency_balance.h"

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/player_facts.h"
#include "data/models/data_manager.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"
#include "framework/utils/number_text.h"
#include "monetization/shop/ads_on_sale_icon_ctrl.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/store/currency_data.h"

namespace pemmle {

namespace {

constexpr float kCountTime = 0.4f;

}  // namespace

PEMMLE_COMPONENT_NAMED(CurrencyBalance, "CurrencyBallance");

void CurrencyBalance::Describe(Fields& fields) {
    fields("coinPos", coinPos);
    fields("balanceText", balanceText);
    fields.Handler("OpenShop", this, &CurrencyBalance::OpenShop);
}

void CurrencyBalance::OnEnable() {
    CurrencyData& coins = DataManager::CurrencyData();
    coins.OnBalanceChanged.AddOnce({this, &CurrencyBalance::OnBalanceChanged});
    Show(coins.ShownBalance());
}

void CurrencyBalance::OnDisable() {
    counting.Kill();
    // A restart drops the model before the scene goes.
    if (DataManager::CurrencyData.Exists()) DataManager::CurrencyData().OnBalanceChanged.RemoveAll(this);
}

void CurrencyBalance::OnBalanceChanged(int, RubyAniType) {
    counting.Kill();
    counting =
        Tween::IntValue(shown, DataManager::CurrencyData().ShownBalance(), kCountTime, {this, &CurrencyBalance::Show});
}

void CurrencyBalance::Show(int coins) {
    shown = coins;
    balanceText->SetText(AmountText(coins));
}

void CurrencyBalance::OpenShop() {
    if (auto badge = Object().Get<AdsOnSaleIconCtrl>()) badge->OnClickStore();
    if (!PlayerFacts::LevelTypeOfScene(Scenes::ActiveName()).empty()) ReportDataManager::PlaySceneShopButtonClick();
    ShopDialog::Open(ShopDialog::OpenSource::Map);
}

}  // namespace pemmle

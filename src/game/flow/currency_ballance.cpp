/*
 * Shows the coin balance as text and counts to the new amount when a change is announced. It
 * listens only while enabled: OnEnable subscribes and shows the balance without counting, and
 * OnDisable stops the count and unsubscribes.
 */
#include "game/flow/currency_ballance.h"

#include "data/models/data_manager.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/store/currency_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

namespace {

constexpr float kCountTime = 0.4f;

}  // namespace

PEMMLE_COMPONENT(CurrencyBallance);

void CurrencyBallance::Describe(Fields& fields) {
    fields("coinPos", coinPos);
    fields("balanceText", balanceText);
    fields.Handler("OpenShop", this, &CurrencyBallance::OpenShop);
}

void CurrencyBallance::OnEnable() {
    CurrencyData& coins = DataManager::CurrencyData();
    coins.OnBalanceChanged.AddOnce({this, &CurrencyBallance::OnBalanceChanged});
    Show(coins.CurrentBalance());
}

void CurrencyBallance::OnDisable() {
    counting.Kill();
    // A restart drops the model before the scene goes.
    if (DataManager::CurrencyData.Exists()) DataManager::CurrencyData().OnBalanceChanged.RemoveAll(this);
}

void CurrencyBallance::OnBalanceChanged(int, RubyAniType) {
    // The amount announced is not used; the count goes to the current balance. It starts from the
    // number last shown, so a change that interrupts a count carries on without a jump.
    counting.Kill();
    counting = Tween::IntValue(shown, DataManager::CurrencyData().CurrentBalance(), kCountTime,
                               {this, &CurrencyBallance::Show});
}

void CurrencyBallance::Show(int coins) {
    shown = coins;
    // A negative balance is shown as 0, which also keeps the unsigned cast valid. 1234567 reads
    // 1,234,567.
    balanceText->SetText(fmt::to_string(fmt::group_digits(static_cast<unsigned>(std::max(coins, 0)))));
}

void CurrencyBallance::OpenShop() {
    // With the store already there the press does nothing, and the recorded source stays as it
    // was.
    if (UIManager::GetUI(UIKeys::EStoreDialog)) return;
    ShopDialog::Source = ShopDialog::OpenSource::Map;
    UIManager::OpenUIAsync(UIKeys::EStoreDialog, {.type = OpenType::Over});
}

}  // namespace pemmle

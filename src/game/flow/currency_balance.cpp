/*
 * Keeps each coin display in step with the balance, holding back coins that are still flying
 * across the screen. The number of coins in flight and the list of enabled counters are shared by
 * all displays, while each one keeps its own sum still to arrive. A balance change either adds to
 * that sum or starts a count, and a landing coin releases a share of it to every counter.
 */
#include "game/flow/currency_balance.h"

#include <algorithm>
#include <vector>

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
/// The count that one landing coin brings in.
constexpr float kLandingCountTime = 0.15f;

int coinsInFlight = 0;
std::vector<Ref<CurrencyBalance>> counters;

}  // namespace

int ShareOfLanding(int arriving, int inFlight) {
    if (arriving <= 0) return 0;
    // With 10 arriving and 3 coins in flight, the landings bring 10 / 3 = 3, then 7 / 2 = 3, then
    // the remaining 4.
    return inFlight <= 1 ? arriving : arriving / inFlight;
}

PEMMLE_COMPONENT_NAMED(CurrencyBalance, "CurrencyBallance");
PEMMLE_COMPONENT(CoinToCounter);

void CurrencyBalance::Describe(Fields& fields) {
    fields("coinPos", coinPos);
    fields("balanceText", balanceText);
    fields.Handler("OpenShop", this, &CurrencyBalance::OpenShop);
}

int CurrencyBalance::CoinsInFlight() {
    return coinsInFlight;
}

void CurrencyBalance::CoinSetOff() {
    ++coinsInFlight;
}

void CurrencyBalance::CoinLanded() {
    // The number before this landing is passed on, since the share is worked out with the landing
    // coin included. The count stops at 0.
    const int before = std::exchange(coinsInFlight, std::max(coinsInFlight - 1, 0));
    std::erase_if(counters, [](const Ref<CurrencyBalance>& counter) { return !counter; });
    // Runs over a copy, so a counter that is enabled or disabled meanwhile cannot upset the loop;
    // the check inside skips one that has gone.
    for (const Ref<CurrencyBalance>& counter : std::vector(counters)) {
        if (counter) counter->OnCoinLanded(before);
    }
}

void CurrencyBalance::OnEnable() {
    CurrencyData& coins = DataManager::CurrencyData();
    coins.OnBalanceChanged.AddOnce({this, &CurrencyBalance::OnBalanceChanged});
    counters.push_back(Ref<CurrencyBalance>(this));
    // A counter that has just appeared shows the balance at once and leaves nothing for coins
    // already in the air to bring.
    arriving = 0;
    Show(coins.ShownBalance());
}

void CurrencyBalance::OnDisable() {
    counting.Kill();
    std::erase(counters, Ref<CurrencyBalance>(this));
    // A restart drops the model before the scene goes.
    if (DataManager::CurrencyData.Exists()) DataManager::CurrencyData().OnBalanceChanged.RemoveAll(this);
}

void CurrencyBalance::OnBalanceChanged(int amount, RubyAniType type) {
    if (type != RubyAniType::Reduce && coinsInFlight > 0) {
        arriving += amount;
        return;
    }
    CountTo(kCountTime);
}

void CurrencyBalance::OnCoinLanded(int inFlight) {
    const int share = ShareOfLanding(arriving, inFlight);
    // A share rounded down to 0 leaves a running count alone.
    if (share <= 0) return;
    arriving -= share;
    CountTo(kLandingCountTime);
}

void CurrencyBalance::CountTo(float seconds) {
    arriving = std::max(arriving, 0);
    counting.Kill();
    // With a balance of 130 and 30 arriving on 3 coins, the first landing lowers arriving to 20
    // and the target is 110. That is why the share must be taken off before this call.
    const int target = DataManager::CurrencyData().ShownBalance() - arriving;
    counting = Tween::IntValue(shown, target, seconds, {this, &CurrencyBalance::Show});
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

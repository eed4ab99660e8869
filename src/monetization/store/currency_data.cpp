#include "monetization/store/currency_data.h"

#include <algorithm>

#include "analytics/eventlog/report_data_manager.h"
#include "data/config/ab_testing.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"

namespace pemmle {

void CurrencyData::Initialize() {
    // A new player's group is drawn again at each start, so the starting coins of the first group are kept at once.
    if (!UPlayerPrefs::HasKey(PrefKeys::Currency)) {
        auto hints = DataHelper::GetGroupType() == GroupType::GroupB ? Sheets::kHintB : Sheets::kHintA;
        UPlayerPrefs::SetInt(PrefKeys::Currency, hints->First().DefaultCurrency);
    }
    balance = UPlayerPrefs::GetInt(PrefKeys::Currency);
    unshown = 0;

    // The mirror only shows that something else has changed the stored balance; it never corrects it.
    if (UPlayerPrefs::HasKey(PrefKeys::NewCurrency)) {
        int mirror = UPlayerPrefs::GetInt(PrefKeys::NewCurrency);
        if (mirror != balance) ReportDataManager::CurrencyError(balance, mirror);
    }

    if (int pending = TempCoin(); pending > 0) {
        SetBalance(balance + pending);
        SetTempCoin(0);
    }
}

void CurrencyData::SetBalance(int value) {
    balance = value;
    UPlayerPrefs::SetInt(PrefKeys::Currency, value);
    UPlayerPrefs::SetInt(PrefKeys::NewCurrency, value);
}

void CurrencyData::CreditBalance(int value, RubyAniType type, float delay, bool ani, bool addValue) {
    if (!ani) {
        if (addValue) SetBalance(CurrentBalance() + value);
        return;
    }
    // Coins that are to be announced stay off the counters until then, like banked ones, even for a counter that
    // comes into the scene meanwhile.
    if (addValue) Bank(value);
    Timer::Schedule(Loom::Current(), delay, {this, [this, value, type] {
                                                 unshown = std::max(unshown - value, 0);
                                                 Announce(value, type);
                                             }});
}

void CurrencyData::Bank(int value) {
    SetBalance(CurrentBalance() + value);
    unshown += value;
}

bool CurrencyData::DebitBalance(int value) {
    if (CurrentBalance() < value) return false;
    SetBalance(CurrentBalance() - value);
    Announce(value, RubyAniType::Reduce);
    OnDeBalanced(value);
    return true;
}

int CurrencyData::TempCoin() const {
    return UPlayerPrefs::GetInt(PrefKeys::TempCoin);
}

void CurrencyData::SetTempCoin(int coins) {
    UPlayerPrefs::SetInt(PrefKeys::TempCoin, coins);
}

int SilverCoinData::CurrentBalance() const {
    return UPlayerPrefs::GetInt(PrefKeys::SilverCoinBalance);
}

void SilverCoinData::SetBalance(int value) {
    UPlayerPrefs::SetInt(PrefKeys::SilverCoinBalance, value);
}

}  // namespace pemmle

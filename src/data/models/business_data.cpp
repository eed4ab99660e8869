#include "data/models/business_data.h"

#include "engine/core/enum_names.h"
#include "framework/utils/date_time.h"

namespace pemmle {
namespace {

constexpr char kCostMoneyKey[] = "PlayerCostMoney";

}  // namespace

void BusinessData::Initialize() {
    if (!UPlayerPrefs::HasKey(PrefKeys::PlayerTheLastPayTime)) PreviousPayMoneyTime.Save();
}

int BusinessData::PlayerTagValue() const {
    auto tag = ParseEnum<PlayerTagEnum>(PlayerTag());
    return static_cast<int>(tag && EnumName(*tag) == PlayerTag() ? *tag : PlayerTagEnum::unknown);
}

float BusinessData::StoredPlayerCostMoney() const {
    return UPlayerPrefs::GetFloat(kCostMoneyKey);
}

void BusinessData::SetPlayerCostMoney(float dollars) {
    UPlayerPrefs::SetFloat(kCostMoneyKey, dollars);
}

void BusinessData::SubPlayerPayDistance() {
    LocalTime now = Time::LocalNow();
    PlayerDistanceInTwoPay = PartsOf(now - PreviousPayMoneyTime()).days;
    PreviousPayMoneyTime = now;
}

}  // namespace pemmle

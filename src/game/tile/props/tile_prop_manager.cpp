/*
 * Maps prop ids to stored counts and routes each grant or use to whatever keeps that item. Tile
 * props live in the player prefs under the keys of one table, hearts belong to the HeartManager,
 * and coins and word hints can be granted here but not counted or spent. Spending goes through
 * UseProp, which compares the stock with the wanted amount before it takes anything.
 */
#include "game/tile/props/tile_prop_manager.h"

#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/config_data.h"
#include "data/models/data_manager.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/deferred.h"
#include "game/tile/flow/heart_manager.h"
#include "game/word/skill_data.h"
#include "monetization/store/currency_data.h"

namespace pemmle {
namespace {

using namespace ConfigData;

/// In the order of `BuyAddress`.
constexpr std::pair<int, const char*> kStockKeys[] = {
    {TILE_UNDO_ID, "tileundopropcount"},
    {TILE_MAGNETITE_ID, "tilemagnetitepropcount"},
    {TILE_SHUFFLE_ID, "tileshufflepropcount"},
    {TILE_FLIPHINT_ID, "tilefliphintpropcount"},
    {TILE_TIMEFREEZE_ID, "tiletimefreezepropcount"},
    {TILE_FLIPSHOWBLOCK_ID, "tileflipshowblockpropcount"},
    {TILE_RESTORE_ID, "tilerestorepropcount"},
    {TILE_MAGNETNEW_ID, "tilemagnetnewpropcount"},
    {TILE_HINTNEW_ID, "tilehintnewpropcount"},
};
// The flag exists only so that its initializer runs at static initialization, which constructs a
// HeldKeys for each stock key. The table is constexpr and therefore ready by then.
[[maybe_unused]] const bool stockHeld = [] {
    for (auto [id, key] : kStockKeys) Deferred::HeldKeys{key};
    return true;
}();

/// Null for hearts, and for what is no tile prop.
const char* StockKey(int propId) {
    for (auto [id, key] : kStockKeys) {
        if (id == propId) return key;
    }
    return nullptr;
}

// The change may be negative. An id without a key writes nothing, and no lower bound is applied
// here: UseProp checks the stock beforehand.
void AddToStock(int propId, int change) {
    if (const char* key = StockKey(propId)) UPlayerPrefs::SetInt(key, UPlayerPrefs::GetInt(key) + change);
}

void AddHearts(int count) {
    auto& hearts = HeartManager::Instance();
    // With a listener, the count is handed over to it and not added here as well. Without one, the
    // count is set directly.
    if (hearts.RecoverHeartAction.Count() > 0) {
        hearts.RecoverHeartAction(count);
    } else {
        hearts.SetCount(hearts.Count() + count);
    }
}

}  // namespace

int TilePropManager::GetID(BuyAddress address) {
    // The enum value is the row, so BuyTileShuffle, which is 2, finds TILE_SHUFFLE_ID in the third
    // row. A negative value turns into a huge row through the cast and gives 0 like other values
    // past the end.
    const auto row = static_cast<std::size_t>(address);
    return row < std::size(kStockKeys) ? kStockKeys[row].first : 0;
}

bool TilePropManager::IsTileProp(int propId) {
    return propId == TILE_HEART_ID || StockKey(propId);
}

// For an id that is no tile prop, coins and word hints included, this logs an error and answers 0,
// so UseProp refuses any positive amount of it.
int TilePropManager::GetPropCount(int propId) const {
    if (propId == TILE_HEART_ID) return HeartManager::Instance().Count();
    if (const char* key = StockKey(propId)) return UPlayerPrefs::GetInt(key);
    Log::Error("{} is not tile prop", propId);
    return 0;
}

void TilePropManager::AddProp(int propId, int addValue) {
    switch (propId) {
        case kCoinId:
            return DataManager::CurrencyData().CreditBalance(addValue, RubyAniType::SingleCoin, 0, /*ani=*/false);
        case kNormalHintId: return DataManager::SkillData().AddNormalHintCount(addValue);
        case kSpecificHintId: return DataManager::SkillData().AddSpecificHintCount(addValue);
        case kMultiHintId: return DataManager::SkillData().AddMultiHintCount(addValue);
        case TILE_HEART_ID: return AddHearts(addValue);
        default: return AddToStock(propId, addValue);
    }
}

void TilePropManager::AddProps(const std::vector<PropLocalData>& props) {
    for (const PropLocalData& prop : props) AddProp(prop.Id, prop.Count);
}

bool TilePropManager::UseProp(int propId, int useValue) {
    if (GetPropCount(propId) < useValue) return false;
    if (propId == TILE_HEART_ID) {
        // Consume runs once whatever useValue is, and before the action, so listeners are called
        // after the heart has been taken.
        HeartManager::Instance().Consume();
        HeartManager::Instance().ConsumeHeartAction();
    } else {
        AddToStock(propId, -useValue);
    }
    return true;
}

void TilePropManager::SpendOne(int propId) {
    // UseProp's answer is not looked at here, so the report goes out even if the stock was empty.
    UseProp(propId, 1);
    BQAnalyReport::PutTileHintConsume(propId);
}

}  // namespace pemmle

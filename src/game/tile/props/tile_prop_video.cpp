/*
 * Limits the props earned by video to one of each kind per day, with a JSON record in the player
 * prefs. IsOnOffer reads the record, and Grant adds the prop, reports it and writes the record
 * anew. ShowRewardPage only displays, so it has to follow a Grant to be true.
 */
#include "game/tile/props/tile_prop_video.h"

#include "data/storage/u_player_prefs.h"
#include "framework/utils/date_time.h"
#include "framework/utils/json.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/pages/page_steps.h"
#include "game/tile/props/tile_prop_manager.h"
#include "monetization/ads/ad_manager.h"

namespace pemmle {
namespace {

constexpr char kWatchRecordKey[] = "ADVIDEOTILEGETPROP";

}  // namespace

void TilePropData::Describe(JsonFields& fields) {
    fields("id", id);
    fields("getTimes", getTimes);
    fields("getDateTime", getDateTime);
}

void TilePropWatchAdsData::Describe(JsonFields& fields) {
    fields("tilePropDatas", tilePropDatas);
}

// Counts from other days are zeroed in the loaded copy only, and reach the prefs with the next
// save. The entries themselves stay, to be reused for the same prop.
TilePropWatchAdsData TilePropWatchAdsData::Load() {
    auto record =
        TryFromJson<TilePropWatchAdsData>(UPlayerPrefs::GetString(kWatchRecordKey)).value_or(TilePropWatchAdsData{});
    const std::string today = FormatTime(Time::LocalNow(), "yyyy-MM-dd");
    for (TilePropData& watch : record.tilePropDatas) {
        // The stored time begins with the date in the same year-month-day form, so comparing the
        // prefix is enough. An empty time does not match and counts as another day.
        if (!watch.getDateTime.starts_with(today)) watch.getTimes = 0;
    }
    return record;
}

int TilePropWatchAdsData::GetCurrentPropWatchTime(int propId) const {
    auto watch = std::ranges::find(tilePropDatas, propId, &TilePropData::id);
    return watch == tilePropDatas.end() ? 0 : watch->getTimes;
}

void TilePropWatchAdsData::SetNewWatchDateTimeAndGetTime(int propId) {
    auto watch = std::ranges::find(tilePropDatas, propId, &TilePropData::id);
    // A prop has one entry at most: the existing one is overwritten, and a new one is appended
    // only for a prop not yet recorded.
    TilePropData& entry = watch == tilePropDatas.end() ? tilePropDatas.emplace_back() : *watch;
    // The count is set to 1, not raised, so a second watch on the same day would still read as 1.
    entry = {propId, 1, FormatTime(Time::LocalNow(), "yyyy-MM-ddTHH:mm:ss")};
    UPlayerPrefs::SetString(kWatchRecordKey, ToJson(*this));
}

bool TilePropVideo::IsOnOffer(int propId) {
    return AdManager::NormalVideoIsAvailable() && AdManager::ShopVideoIsAvailable() &&
           TilePropWatchAdsData::Load().GetCurrentPropWatchTime(propId) == 0;
}

int TilePropVideo::Grant() {
    TilePropManager& props = TilePropManager::Instance();
    const TileGameManager& game = TileGameManager::Instance();
    // Depends on buyAddress having been set to the offered prop before the video began.
    const int propId = TilePropManager::GetID(props.buyAddress);
    props.AddProp(propId, 1);
    TilePageSteps::ReportOutput(fmt::format("Tile-{}-{}-Ad-{}", game.EventId(), game.PlayingLevelIndex(), propId));
    // Loads afresh because saving writes the whole record, and this way the entries of the other
    // props are kept.
    TilePropWatchAdsData::Load().SetNewWatchDateTimeAndGetTime(propId);
    return propId;
}

void TilePropVideo::ShowRewardPage(int propId) {
    TilePageSteps::ShowGranted({{propId, 1}}, PropFrom::TileAd_Magnet);
}

}  // namespace pemmle

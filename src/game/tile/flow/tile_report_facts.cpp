/*
 * Takes a snapshot of the tile game's state for reports: Now copies the level, mode and activity
 * values from TileGameManager at the moment of the call, while PropCount asks TilePropManager for
 * the count each time.
 */
#include "game/tile/flow/tile_report_facts.h"

#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/props/tile_prop_manager.h"

namespace pemmle {

TileReportFacts TileReportFacts::Now() {
    const auto& manager = TileGameManager::Instance();
    return {.eventId = manager.EventId(),
            .playMode = manager.PlayMode(),
            .playingLevel = manager.PlayingLevelIndex(),
            .newPlayerLevelId = manager.GetNewPlayerLevelId(manager.PlayingLevelIndex()),
            .checkPointLevel = manager.CurCheckLevelIndex(),
            .maxReachLevel = manager.MaxReachLevelIndex(),
            .isRepeatPlay = manager.IsRepeatPlay()};
}

int TileReportFacts::PropCount(int propId) {
    return TilePropManager::Instance().GetPropCount(propId);
}

}  // namespace pemmle

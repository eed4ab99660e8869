// What reports say about the tile game.
#pragma once

namespace pemmle {

struct TileReportFacts {
    static TileReportFacts Now() { return {}; }         // TODO(game/tile)
    static int PropCount(int /*propId*/) { return 0; }  // TODO(game/tile/props)

    int eventId = -1;
    int playMode = 0;
    int playingLevel = 0;
    int newPlayerLevelId = 0;
    int checkPointLevel = 0;
    int maxReachLevel = 0;
    bool isRepeatPlay = false;
};

}  // namespace pemmle

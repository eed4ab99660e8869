// What reports say about the tile game.
#pragma once

namespace pemmle {

struct TileReportFacts {
    static TileReportFacts Now();
    static int PropCount(int propId);

    int eventId = -1;
    int playMode = 0;
    int playingLevel = 0;
    int newPlayerLevelId = 0;
    int checkPointLevel = 0;
    int maxReachLevel = 0;
    bool isRepeatPlay = false;
};

}  // namespace pemmle

// The prop that a video earns in the tile game: one of each kind a day.
#pragma once

#include <string>
#include <vector>

namespace pemmle {

class JsonFields;

struct TilePropData {
    void Describe(JsonFields& fields);

    int id = 0;
    int getTimes = 0;
    /// Of the last watch, by the device's clock, in ISO 8601 form.
    std::string getDateTime;
};

/// When each prop was last earned by a video.
struct TilePropWatchAdsData {
    /// An unreadable record counts as an empty one.
    static TilePropWatchAdsData Load();
    void Describe(JsonFields& fields);

    /// Today's watches for that prop: 0 or 1.
    int GetCurrentPropWatchTime(int propId) const;
    /// Records a watch, and saves.
    void SetNewWatchDateTimeAndGetTime(int propId);

    std::vector<TilePropData> tilePropDatas;
};

namespace TilePropVideo {

/// Whether there is a video to watch, and the prop has not been earned yet today.
bool IsOnOffer(int propId);
/// Adds one of the prop being bought, reports it and records the watch. Answers the prop's id.
int Grant();
/// Opens "GameReward" for a prop that was granted already.
void ShowRewardPage(int propId);

}  // namespace TilePropVideo
}  // namespace pemmle

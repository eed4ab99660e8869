// One run of the tile game: a window of time in which a map of levels can be played.
#pragma once

#include <string>

#include "events/activity/activity.h"

namespace pemmle {

struct TileNewOpenConfig_Data;
struct TileOpenConfig_Data;

/// The values of the sheets' `PlayMode` column.
namespace TilePlayMode {
inline constexpr int kNormal = 0;
inline constexpr int kFlip = 1;
inline constexpr int kMahjong = 2;
}  // namespace TilePlayMode

class TileGameActivity : public IActivity {
public:
    /// From the calendar.
    TileGameActivity(const TileOpenConfig_Data& row, TimeComponent window);
    /// Set off by reaching a word level.
    TileGameActivity(const TileNewOpenConfig_Data& row, TimeComponent window);

    int Id = 0;
    std::string MapType;   ///< "1": losing the current level leads back to the last checkpoint
    std::string UserType;  ///< the numbers of the player tags that may join
    bool IsNewMap = true;
    bool IsWhiteList = false;
    int TileLevelCount = 0;
    bool IsNewPlayer = false;  ///< set off by a word level
    int PlayMode = TilePlayMode::kNormal;
};

}  // namespace pemmle

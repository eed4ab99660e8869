// What the tile game's pages are opened with. Their names are in tile_keys.h.
#pragma once

#include <string>
#include <vector>

#include "framework/utils/x_utils.h"

namespace pemmle {

/// Why the map is shown, which picks its guide.
enum class OpenReason { None, Guide, NewActivity, Normal, LevelPass, LevelFail };

struct TileGameStartParams {
    pemmle::OpenReason OpenReason = pemmle::OpenReason::Normal;
};

/// What the map showed last, so that its airplane flies the way made since. -1 until the map is first built.
namespace ShownMapProgress {
inline int showingLevelId = -1;
inline int showingMaxLevelId = -1;
}  // namespace ShownMapProgress

struct UIMapReplayPopupParam {
    int levelIndex = 0;
    int cost = 0;
};

struct UiTileGameParam {
    int level = 0;
};

enum class SlotFullPageMode {
    Failed,      ///< a normal or mahjong level was lost
    GoBack,      ///< the player wants to leave a running level
    RepeatPlay,  ///< a flip level's time ran out
};

struct UITileSlotFullParam {
    int leftTile = 0;
    int replayCount = 0;  ///< the play-ons taken so far
    float playTime = 0;
    SlotFullPageMode mode = SlotFullPageMode::Failed;
};

struct UITileGameSuccessParam {
    std::vector<PropLocalData> rewards;
};

struct UITileGameAllLevelFinishParams {
    static UITileGameAllLevelFinishParams TimeIsUp() {
        return {"Time's up!", "Oops, time's up for this time!\r\nTill the next one!"};
    }
    static UITileGameAllLevelFinishParams JourneyFinished() {
        return {"Journey Finished!",
                "Congrats!\r\nYou've completed the Tile Journey!\r\nMore levels to be discovered..."};
    }

    std::string Title;
    std::string Description;
};

}  // namespace pemmle

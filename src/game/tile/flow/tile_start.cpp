// The start of the tile scene: opens the level map, a level, or the news that the activity is over.
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/pages/tile_page_params.h"
#include "ui/pages/page_manager.h"

namespace pemmle {

class TileStart final : public Component {
protected:
    void OnCreate() override { PageManager::Instance().Init(); }

    void OnStart() override {
        TileGameManager& manager = TileGameManager::Instance();
        if (!manager.IsDuringOpenTime()) {
            PageManager::Instance().OpenUI(TilePages::JourneyEnd, UITileGameAllLevelFinishParams::TimeIsUp());
            return;
        }

        const bool byGuide = std::exchange(manager.EnterByGuide, false);
        const bool toLevel = std::exchange(manager.EnterSceneToLevel, false);
        if (byGuide || !toLevel) {
            PageManager::Instance().OpenUI(TilePages::Map,
                                           TileGameStartParams{byGuide ? OpenReason::Guide : OpenReason::Normal});
        }
        if (toLevel) manager.EnterLevel();
    }
};

PEMMLE_COMPONENT(TileStart);

}  // namespace pemmle

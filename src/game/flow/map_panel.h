// The world map: a window with a card for each world.
//
// Opened over a play scene it takes two arguments. With `true` first it shows the subworld just finished and then
// unlocks the next. With that or with any second argument, leaving it goes on to the next level.
#pragma once

#include "engine/layout/layout.h"
#include "game/flow/map_data.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {

class Button;
class Image;
class MapSubworldItem;
class MapWorldItem;
class ScrollView;
class SubworldLevelPanel;

/// A place among the classic levels.
struct MapPosition {
    int world = 0;
    int subworld = 0;
    int level = 0;
};

class MapPanel : public UIWindowBase {
public:
    void Describe(Fields& fields) override;

    /// What the map shows as the player's. It lags behind the real one until an unlock has been shown.
    const MapPosition& Position() const { return position; }
    void ShowLevelPanel(int world, int subworld);
    /// Closes the map and goes to that level.
    void Play(MapPosition level);
    /// Tells the player which level stands before the one at that position among all.
    static void ExplainLock(int levelIndex);

protected:
    void OnOpen() override;
    void OnShow() override;
    void CloseByBackPress() override { OnBackClicked(); }
    Routine EnterAnim() override;
    Routine ExitAnim() override;
    void OnCompleteExitAnim() override;

private:
    void OnBackClicked();
    void SetEnable(bool enable);
    void InitContent();
    void ScrollToPosition();
    void FillNearbyWorlds();
    Routine ShowWorlds();
    Routine UnlockSubworld();
    Routine UnlockWorld();
    void PointAt(const MapSubworldItem& marker);

    Ref<ScrollView> scrollRect;
    Ref<Image> background;
    Ref<Button> coinButton;
    Ref<SceneObject> guideMask, guideHand;
    Asset<Layout> Map_WorldItem, Map_LevelPanel;

    MapPosition position;
    bool unlockMode = false;
    bool backToNextLevel = false;
    bool InGameScene = false;
    bool shouldShowAni = true;
    /// The worlds, then "coming soon".
    std::vector<Ref<MapWorldItem>> worldItemList;
    Ref<SubworldLevelPanel> LevelPanel;
};

}  // namespace pemmle

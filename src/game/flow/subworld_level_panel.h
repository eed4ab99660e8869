// The list of one subworld's levels, which opens inside the world map. Any open level can be played from it.
#pragma once

#include "engine/layout/layout.h"

namespace pemmle {

class Animator;
class MapPanel;
class Text;

class SubworldLevelPanel : public Component {
public:
    void Describe(Fields& fields) override;

    /// The levels up to `unlockLevelIndex` are open, and that one is marked as the player's.
    void Show(Ref<MapPanel> panel, int world, int subworld, int unlockLevelIndex);
    void Hide();
    void GotoLevel(int levelIndex);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitItems();
    bool onBackPressed();

    Ref<Animator> ani;
    Ref<Text> titleText, levelRangeText;
    Ref<SceneObject> content;
    Asset<Layout> levelItem;

    Ref<MapPanel> parentPanel;
    int world = 0;
    int subworld = 0;
    int unlockedLevelIndex = 0;
    bool isHiding = false;
};

}  // namespace pemmle

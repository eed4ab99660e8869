// The pieces of the tile game's map: sections of ten levels, and a node for each level.
#pragma once

#include <vector>

#include "engine/core/action.h"
#include "engine/scene/scene_object.h"
#include "framework/utils/x_utils.h"

namespace pemmle {

class Animator;
class Line;
class Text;

/// Where things stand on the map. Level 1 is at the bottom, and x is measured from the middle.
namespace TileMapGeometry {

inline constexpr int kLevelsPerSection = 10;
inline constexpr float kSectionHeight = 2560;

constexpr int SectionOf(int levelIndex) {
    return (levelIndex - 1) / kLevelsPerSection;
}
Vec2 LevelPosition(int levelIndex);
float MapHeight(int levelCount);

}  // namespace TileMapGeometry

class UIMapItem : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init(int levelIndex);
    /// Takes its look from the player's progress.
    virtual void Refresh();
    /// With a flourish, as the airplane arrives.
    void UnlockLevel();

    int LevelIndex() const { return levelIndex; }
    /// Whether the level has been passed with stars left to win.
    bool LacksStars() const;

    /// What a guide points out.
    Ref<SceneObject> MaskImage;

protected:
    virtual void OnClick();

private:
    void SetStar(int count);
    void SetUnlocked(bool unlocked);
    void OfferReplay() const;

    Ref<SceneObject> unlockState, lockState, starRoot;
    std::vector<Ref<SceneObject>> stars;
    Ref<Animator> unlockAnimator;
    Ref<Text> levelName;
    int levelIndex = 0;
    int starCount = 0;
};

/// The bubble that tells what a gift holds.
class UITileGamePopup : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const std::vector<PropLocalData>& rewards, const SceneObject& section);

private:
    Ref<SceneObject> popup;
    float cellwidth = 150;
};

/// A checkpoint, whose gift opens once the level has been passed.
class UIMapItemCheck final : public UIMapItem {
public:
    void Describe(Fields& fields) override;

    void Init(int levelIndex) override;
    void Refresh() override;
    /// Nothing for a gift that has been opened.
    void OpenGift();

private:
    enum class GiftState { Lock, Unlock, Opening, Opened };

    void OnClick() override;
    void SetGiftState(GiftState state);
    Routine getGameReward();

    /// One for each state.
    std::vector<Ref<SceneObject>> giftLooks;
    Ref<UITileGamePopup> bubble;
    std::vector<PropLocalData> rewards;
    GiftState giftState = GiftState::Lock;
};

class UIMapSection : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int sectionId);
    void RefreshItemState();
    /// The level has to be one of this section's.
    UIMapItem& GetLevelItemByIndex(int levelIndex) const;
    /// Empty when there is none.
    Ref<UIMapItem> GetFirstLevelItemLessStar() const;

private:
    void DrawTrail(int firstLevel, int lastLevel);

    Ref<SceneObject> mapItemsRoot;
    Ref<Line> trail;
    std::vector<Ref<UIMapItem>> items;
};

}  // namespace pemmle

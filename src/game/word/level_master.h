// The root component of a play scene. It starts each level, leads to the board and the tutorials, lends its layers to
// whatever must be lifted above the rest, and times the video button.
#pragma once

#include <map>
#include <string>

#include "engine/scene/scene_object.h"

namespace pemmle {

class BaseGame;
class GameTV;
class UserGuide;

/// The colours of the current subworld.
struct BoardLook {
    Color panColor = Colors::kCoral;
    bool isDark = false;  ///< dark boxes and a dark disc with white letters
};

class LevelMaster : public Component {
public:
    /// Empty outside the play scenes.
    static inline Ref<LevelMaster> instance;

    /// The current world, or the last one when the player is past them all.
    static int ShownWorld();

    void Describe(Fields& fields) override;

    /// Picks the level and has the board start it.
    void StartPlayGame();
    /// For trying things out: the next start plays the seventh classic level, or the daily one.
    static void TestLevelFunc();
    static void TestLevelFuncDaily();

    // ---- Layers. An object keeps its place on the screen.

    void JoinBaseUIGroup(Ref<SceneObject> object) const;
    void JoinPriorUIGroup(Ref<SceneObject> object, int siblingIndex) const;
    /// Remembers under `key` where the object came from, for `ResetToOriginParent`.
    void JoinPriorUIGroup(Ref<SceneObject> object, const std::string& key);
    void ResetToOriginParent(Ref<SceneObject> object, const std::string& key);
    void JoinHighestUIGroup(Ref<SceneObject> object) const;

    // ---- The video button

    void TVButtonClick();
    /// Offers it now, whatever is left of its pause.
    void CheckTVButton_IgnoreCD();

    /// From low to high. The hints' overlays lie under the second, and the tutorials' mask under the third.
    Ref<SceneObject> BaseUIGroup, PriorUIGroup, HighestUIGroup;
    Ref<SceneObject> flyMidTrans;  ///< where letters fly
    // Found in the scene by their types.
    Ref<BaseGame> gamePtr;
    Ref<UserGuide> userGuide;
    Ref<GameTV> gameTV;

    BoardLook look;
    /// Set by the win panels. No video is offered until the next level.
    bool gameFinished = false;

    /// While the video button's ring empties, each time its end has moved a pixel; else until the button is due to
    /// come or go.
    double StillFor() const override;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void OnLevelPicked();
    void OfferVideo();
    void DisableTVButton();
    void PauseTVButton();
    void OnRewardedVideoAvailabilityChanged(bool isAvailable);
    bool OffersVideoNow() const;
    double SecondsUntilRingMoves() const;

    std::map<std::string, Ref<SceneObject>> movedObjectParents;
    /// Seconds that the video button has left to stay, and to stay away.
    float gameTVShowCD = 0;
    float gameTVHideCD = 0;
};

}  // namespace pemmle

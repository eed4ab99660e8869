// Runs the fast race: asks for a room, counts the wins, and claims the prize at the finish.
#pragma once

#include "engine/scene/scene_object.h"
#include "events/fastrace/fast_race_play_system_net.h"
#include "framework/engine/system_manager.h"

namespace pemmle {

class FastRacePlaySystem : public ISystem {
public:
    /// The installed one.
    static FastRacePlaySystem& Get();

    void InitSystem() override;

    /// For a win on the newest classic level.
    void GameWin();
    /// Sends the score, and with `getreward` claims a prize that the answer holds. `back` gets the standings, or null
    /// after a failure; it is not called when there is no room to ask about.
    void UpScore(bool getreward, Action<const UploadScoreRepData*> back = {});

    /// Whether a prize waits to be collected.
    bool ShowReward() const;

    /// The entries on the play screen and the win panel, which show while a turn runs.
    void SetGameButton(Ref<SceneObject> button);
    void SetWinButton(Ref<SceneObject> button);

    FastRacePlaySystemNet net;

private:
    void OnConfigLoad();
    void NewTurnStart();
    void OnRoom(const FastRaceRoomRepData* room);
    void OnStandings(const UploadScoreRepData& standings, bool getreward);
    void GetReward(int coinNumber);
    void CheckButtons() const;

    bool activityEnable = false;  ///< a turn is running
    bool notReachLevel = false;   ///< the player is below the start level, or was given no room
    Ref<SceneObject> gameButton, winButton;
};

}  // namespace pemmle

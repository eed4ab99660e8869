// The chain of states that a play scene goes through: set-up once, then for each level its start, the play, the
// move-out and the win. A state runs to its end when it starts; the chain waits for `Win` and for `ReStart`. A won
// level is stored before the chain goes on, by `StoreWin` at its last word; the move-out and the win only show it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

class BackgroundChanger;
class CanvasGroup;
struct StateManager;

class State {
public:
    virtual ~State() = default;
    virtual void Start() { Logic(); }

    StateManager* manager = nullptr;

protected:
    virtual void Logic() {}
};

class InitState : public State {
    void Logic() override;
};

class StartGameState : public State {
    void Logic() override;
};

class GamePlayState : public State {
    void Logic() override;
};

class MoveOutState : public State {
    void Logic() override;
};

class WinMoveInState : public State {
public:
    /// Clears the board and the pan, then runs `Logic`.
    void Start() override;
    /// Reports that a subworld's win panel was shown. The chain does not go through it.
    void End();

protected:
    /// Shows the win panel.
    void Logic() override;
};

class WinDialogDisappear : public State {
    void Logic() override;
};

/// The parts of the scene that the states work on.
struct RefPool {
    std::vector<Ref<CanvasGroup>> CG_skills;
    Ref<CanvasGroup> CG_pan;
    Ref<BackgroundChanger> baChanger;
    Ref<SceneObject> WinDialogObject;
};

struct StateManager {
    /// Makes the classic states, then lets the active scene's `SceneStates` replace some.
    void Init();

    RefPool refPool;
    std::unique_ptr<State> initGame, restartGame, gamePlayState, winMoveOut, winMoveIn, winDisappear;
};

/// How a scene gets states of its own. Define one in a source file:
///
///     const SceneStates states(SceneNames::kDaily, [](StateManager& chain) { chain.winMoveIn = ...; });
struct SceneStates {
    SceneStates(std::string scene, void (*replace)(StateManager&));
};

class PlaySceneStateController : public Component {
public:
    /// Empty outside the play scenes.
    static inline Ref<PlaySceneStateController> winMoveController;

    void Describe(Fields& fields) override;

    /// Plays the current level in this scene.
    void ReStart();
    /// In the frame of a classic or tournament level's last word: moves `LevelData` on to the next level and stores
    /// all that the win pays (`BankWin`), so that a close before the panel loses nothing and finds no word twice.
    void StoreWin();
    /// Leads from the finished board to the win panel, which shows what `StoreWin` stored.
    void Win();
    /// Until a pop-up is due.
    double StillFor() const override;

    StateManager stateManager;

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    /// They follow the cells out, and are gone when the win panel comes.
    void FadeControlsOut();
};

}  // namespace pemmle

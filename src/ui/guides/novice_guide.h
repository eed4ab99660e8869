// The base of the boards that tutorials lay over a word level. By itself it is a board that only explains.
#pragma once

#include <vector>

#include "ui/guides/sorting.h"

namespace pemmle {

class BaseGame;

class Animator;

class NoviceGuide : public Component {
public:
    /// Called once the board is on screen: the moment to look at the level and point at things.
    virtual void InitGuide(BaseGame& /*game*/) {}
    /// The guide is over: the board puts back what it lifted, stops taking taps and plays its clip "close", after
    /// which the controller destroys it. This is not called when the scene is left. An override calls this too.
    virtual void CloseBaseBoard();
    /// How long the board takes to go.
    float HidingTime() const;
    /// Until a part that it keeps over an object is left behind by it.
    double StillFor() const override;

protected:
    static constexpr char kHidingAnimation[] = "close";

    /// Plays "close" on a part of the board that has it, and hides the part when the clip is over.
    void HidePanel(Ref<SceneObject> panel);

    /// Shows an object of the scene above the mask until the board closes.
    void Lift(SceneObject& object, Sorting::Level level = Sorting::kLifted);
    /// Keeps a part of the board over an object of the scene, which may still be sliding in.
    void Follow(Ref<SceneObject> part, Ref<SceneObject> target);
    /// Turns the tails of the board's bubbles to an object of the scene, wherever they have moved to stay clear of the
    /// board and the wheel.
    void PointAt(std::vector<Ref<SceneObject>> targets);
    void LateUpdate() override;

private:
    Ref<Animator> BaseBoardAni() const;

    std::vector<Ref<SceneObject>> lifted;
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> followers;
};

/// Makes the button on its object end the guide.
class GotItButton : public Component {
protected:
    void OnCreate() override;

private:
    void OnButtonClick();
};

}  // namespace pemmle

// The base of the boards that tutorials lay over a word level. By itself it is a board that only explains.
#pragma once

#include <vector>

#include "ui/guides/sorting.h"

namespace pemmle {

class BaseGame;

class NoviceGuide : public Component {
public:
    /// Called once the board is on screen: the moment to look at the level and point at things.
    virtual void InitGuide(BaseGame& /*game*/) {}
    /// The guide is over, and the board is about to be destroyed. This is not called when the scene is left.
    /// An override calls this too.
    virtual void CloseBaseBoard();

protected:
    /// Shows an object of the scene above the mask until the board closes.
    void Lift(SceneObject& object, Sorting::Level level = Sorting::kLifted);
    /// Keeps a part of the board over an object of the scene, which may still be sliding in.
    void Follow(Ref<SceneObject> part, Ref<SceneObject> target);
    void LateUpdate() override;

private:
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

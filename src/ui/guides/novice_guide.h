// The base of the boards that tutorials lay over a word level.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

class Animator;
class UserGuid;

class NoviceGuide : public Component {
public:
    void Describe(Fields& fields) override;

    /// Called by the controller once the board is on screen: the place to look at the level and point at things.
    virtual void InitGuide(UserGuid& /*guides*/) {}
    /// The guide is over. This is not called when the scene is left. An override undoes what it did, then calls this.
    virtual void CloseBaseBoard();

protected:
    /// Shows an object of the scene above the mask until the board closes. It takes no taps meanwhile.
    void Lift(Ref<SceneObject> object);
    /// Keeps a part of the board over an object of the scene, which may still be sliding in.
    void Follow(Ref<SceneObject> part, Ref<SceneObject> target);
    void LateUpdate() override;

    Ref<Animator> BaseBoardAni;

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

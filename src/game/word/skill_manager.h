// The buttons around the pan: which of them the player has reached, and keeping their counts and prices up to date.
// The layout is the piece "HintBar".
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

class BaseGame;
class MultiHint;
class NormalHint;
class SpecificHint;

class SkillManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// At the start of every level.
    void InitStatus(Ref<BaseGame> game);
    /// Shows or hides the hint bar.
    void ShowSkills(bool shown);

    Ref<NormalHint> normalHint;
    Ref<SpecificHint> specificHint;
    Ref<MultiHint> multiHint;
    /// Where the shuffle button is, for the tutorial that points at it. It stays where the layout puts it, whichever
    /// hints a level offers, so that a player finds it in one place.
    Ref<SceneObject> shuffle;

protected:
    void OnCreate() override;

private:
    void OnMultiHintsAdded();

    std::vector<Ref<SceneObject>> BackSkill;  ///< what makes up the bar
};

}  // namespace pemmle

// The hint that lets the player choose the cell to reveal. It is paid for when the cell is picked.
#pragma once

#include "game/word/hint_base.h"

namespace pemmle {

class Cell;
class HintShade;

class SpecificHint : public HintBase {
public:
    SpecificHint();
    void Describe(Fields& fields) override;

    /// Starts choosing, or gives it up.
    void SpecificHintClick();
    /// A cell was tapped while choosing.
    void SpecificHintSelect(Ref<Cell> cell);
    /// Gives up choosing, unless a tutorial asks for it.
    void NoButtonClick();

    /// Whether the player is choosing.
    bool isActive = false;
    /// The next use costs nothing. For the tutorial.
    bool freeTime = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool ShowsCost() const override { return !isActive; }

private:
    void StartChoosing();
    void StopChoosing();
    void SetChoosing(bool choosing);
    bool OnBackPressed();

    Ref<SceneObject> iconNormal, iconClose, chooseALetter;
    Ref<HintShade> shade;
    std::vector<Ref<Cell>> cellsHad;
};

}  // namespace pemmle

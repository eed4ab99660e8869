// The hint that reveals a letter of every unfound word, and at least six in all.
#pragma once

#include "game/word/hint_base.h"

namespace pemmle {

class Cell;
class HintShade;
class Image;

class MultiHint : public HintBase {
public:
    /// What the locked button passes to the introduction, which then starts no tutorial.
    static constexpr char kLockedClick[] = "MultiHintClick";

    MultiHint();
    void Describe(Fields& fields) override;
    /// Also shows whether it is locked.
    void CheckRemainCount() override;

    void MultiHintClick();

protected:
    bool ShowsCost() const override;

private:
    Routine RevealLetters(std::vector<Ref<Cell>> perWord, std::vector<Ref<Cell>> topUp);
    void Reveal(Ref<Cell> cell);

    Ref<Image> hintImage;
    Ref<SceneObject> unlockImage;
    Color unlockColor;
    Ref<HintShade> shade;
    std::vector<Ref<Cell>> tempCellList;
    RoutineHandle revealing;
};

}  // namespace pemmle

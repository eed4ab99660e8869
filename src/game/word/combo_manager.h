// Counts the board words found in a row, and celebrates a run. The layout is the piece "Compliments".
#pragma once

#include "engine/scene/component.h"

namespace pemmle {

class ComboBGEffect;
class Compliment;

class ComboManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// One move has completed that many words.
    void Combo(int times) { Praise(Count(times)); }
    /// Lengthens the run by the words of one move, and scores its points with them, in the move's frame. Answers the
    /// run's length.
    int Count(int times);
    /// Shows a run that `Count` reached, which may have been broken since: its words of praise then still show, but
    /// the glow stays out.
    void Praise(int run);
    void BreakCombo();
    int GetComboNum() const { return comboNum; }
    bool IsComboStatus() const;

private:
    Ref<Compliment> compliment;
    Ref<ComboBGEffect> comboBGEffect;
    int comboNum = 0;
};

}  // namespace pemmle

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
    /// The points of a run are scored as the words are counted; the praise may follow. Answers the run's length.
    int Count(int times);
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

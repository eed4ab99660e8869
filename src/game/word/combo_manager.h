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
    void Combo(int times);
    void BreakCombo();
    int GetComboNum() const { return comboNum; }
    bool IsComboStatus() const;

private:
    Ref<Compliment> compliment;
    Ref<ComboBGEffect> comboBGEffect;
    int comboNum = 0;
};

}  // namespace pemmle

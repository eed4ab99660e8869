// Counts the board words found in a row, and celebrates a run. The layout is the piece "Compliments".
#pragma once

#include <vector>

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
    /// move, whose praise `Praise` shows; 0 when it completed no word.
    int Count(int times);
    /// Shows the run that a move reached, as it stands now: a run broken since shows its words of praise, but the glow
    /// stays out. From then on the move is part of its run for good.
    void Praise(int move);
    /// A wrong word ends the run. A move whose praise is still to come has not joined the run yet, so it starts the
    /// next one: the points of such moves are counted again as they now stand, in the frame of the wrong word.
    void BreakCombo();
    /// A new level: the run and the moves still to be praised are of the last one, and are forgotten.
    void Reset();
    int GetComboNum() const { return comboNum; }
    bool IsComboStatus() const;

private:
    Ref<Compliment> compliment;
    Ref<ComboBGEffect> comboBGEffect;
    /// A move that `Count` has scored, until its praise shows.
    struct Unpraised {
        int id = 0;
        int words = 0;
        int run = 0;  ///< as it stands now
    };
    /// The points of a run, if there is any praise to earn them.
    int PointsOf(int run) const;

    int comboNum = 0;
    std::vector<Unpraised> unpraised;
    int lastMove = 0;
};

}  // namespace pemmle

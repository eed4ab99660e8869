// The player's free hints, and what more of them cost.
#pragma once

#include "data/storage/pref_data.h"

namespace pemmle {

class SkillData {
public:
    void Initilize() {}  // TODO(game/word)

    /// In coins, as charged now.
    int NormalHintCost() const { return 0; }    // TODO(game/word)
    int SpecificHintCost() const { return 0; }  // TODO(game/word)
    int MultiHintCost() const { return 0; }     // TODO(game/word)

    PrefData<int> NormalHintRemainCount{"normalhint_remain_count"};
    PrefData<int> SpecificHintRemainCount{"specifichint_remain_count"};
    PrefData<int> MultiHintRemainCount{"multihint_remain_count"};
};

}  // namespace pemmle

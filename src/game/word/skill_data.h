// The player's free hints, and what more of them cost.
#pragma once

#include "data/storage/pref_data.h"

namespace pemmle {

class SkillData {
public:
    void Initilize() {}  // TODO(game/word)

    PrefData<int> NormalHintRemainCount{"normalhint_remain_count"};
    PrefData<int> SpecificHintRemainCount{"specifichint_remain_count"};
    PrefData<int> MultiHintRemainCount{"multihint_remain_count"};
};

}  // namespace pemmle

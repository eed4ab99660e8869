// The hint that reveals the next hidden letter of the first unfound word.
#pragma once

#include "game/word/hint_base.h"

namespace pemmle {

class NormalHint : public HintBase {
public:
    NormalHint();
    void Describe(Fields& fields) override;

    void HintClick();

protected:
    void OnCreate() override;

private:
    void UseRewardedHint();
    void RevealNextLetter();
};

}  // namespace pemmle

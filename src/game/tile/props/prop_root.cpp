#include "game/tile/props/prop_root.h"

#include "engine/widgets/button.h"
#include "game/tile/props/eliminate.h"
#include "game/tile/props/flip_props.h"
#include "game/tile/props/majiang_props.h"
#include "game/tile/props/shuffle.h"
#include "game/tile/props/withdraw.h"

namespace pemmle {

PEMMLE_COMPONENT(PropRoot);

void PropRoot::Describe(Fields& fields) {
    fields("trans_useRecallPropArea", trans_useRecallPropArea);
    fields("recallBtn", recallBtn);
    fields("magnetBtn", magnetBtn);
    fields("shuffleBtn", shuffleBtn);
}

// TODO(game/tile/props)
void PropRoot::InitPropAction() {
    flipHintBtn = restoreBtn = recallBtn;
    timeFreezeBtn = majiangMagnetBtn = magnetBtn;
    flipShowBlockBtn = majiangHintBtn = shuffleBtn;
    withdraw = std::make_shared<Withdraw>();
    eliminate = std::make_shared<Eliminate>();
    shuffle = std::make_shared<Shuffle>();
    flipShowBlock = std::make_shared<FlipShowBlock>();
    majiangHint = std::make_shared<MajiangHint>();
}

}  // namespace pemmle

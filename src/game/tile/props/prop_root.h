// The bar of props under a tile level.
#pragma once

#include <memory>

#include "engine/layout/fields.h"

namespace pemmle {

class BaseBlock;
class Button;
class Eliminate;
class FlipShowBlock;
class MajiangHint;
class Shuffle;
class Withdraw;

// TODO(game/tile/props): every empty body in this file and in those of the effects.
class PropRoot : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the effects. The undo brings a saved recall area back.
    void InitPropAction();
    void ShowNormalProp() {}
    void ShowFlipProp() {}
    void ShowMajiangProp() {}
    void ShowTwoCardProp() {}
    void RefreshPropBtn() {}

    /// For the tile that is tapped while the magnet is armed.
    void UseMagnet(BaseBlock& /*block*/) {}
    void UseMajiangMagnet(BaseBlock& /*block*/) {}
    bool IsUsingProp() const { return false; }

    Ref<Button> recallBtn, shuffleBtn, magnetBtn;
    Ref<Button> flipHintBtn, timeFreezeBtn, flipShowBlockBtn;
    Ref<Button> restoreBtn, majiangMagnetBtn, majiangHintBtn;
    /// The parent of the tiles in the recall area.
    Ref<SceneObject> trans_useRecallPropArea;

    std::shared_ptr<Withdraw> withdraw;
    std::shared_ptr<Eliminate> eliminate;
    std::shared_ptr<Shuffle> shuffle;
    std::shared_ptr<FlipShowBlock> flipShowBlock;
    std::shared_ptr<MajiangHint> majiangHint;

    bool isUsingMagnetProp = false;
    bool canUse = true;
};

}  // namespace pemmle

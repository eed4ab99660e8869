// The bar of props under a tile level: which of them a mode has, and what a tap on each leads to.
#pragma once

#include <memory>
#include <vector>

#include "engine/layout/fields.h"

namespace pemmle {

class BaseBlock;
class Button;
class Eliminate;
class FlipShowBlock;
class MajiangHint;
class Shuffle;
class TimeFreeze;
class UITileGame;
class Withdraw;
enum class BuyAddress;

class PropRoot : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the effects. The undo brings a saved recall area back.
    void InitPropAction();
    void ShowNormalProp() { ShowOnly({recallBtn, magnetBtn, shuffleBtn}); }
    void ShowFlipProp() { ShowOnly({flipHintBtn, timeFreezeBtn, flipShowBlockBtn}); }
    void ShowMajiangProp() { ShowOnly({restoreBtn, majiangMagnetBtn, majiangHintBtn}); }
    void ShowTwoCardProp() { ShowOnly({restoreBtn, magnetBtn, shuffleBtn}); }
    /// Brings the counts on the buttons up to date.
    void RefreshPropBtn();
    /// Draws the eye to the buttons.
    void PlayPropAni();

    /// Arms or disarms the magnet. While it is armed, the tiles in the slot bar can be tapped too.
    void SetProp3UseState(bool armed);
    /// For the tile that is tapped while the magnet is armed.
    void UseMagnet(BaseBlock& block);
    void UseMajiangMagnet(BaseBlock& block);
    /// Whether the magnet is armed, or a prop holds the flip mode's clock.
    bool IsUsingProp() const;
    /// Whether a flip prop or the mahjong hint has been used on this page.
    bool IsUseAnyProp() const { return isUseAnyProp; }

    Ref<Button> recallBtn, shuffleBtn, magnetBtn;
    Ref<Button> flipHintBtn, timeFreezeBtn, flipShowBlockBtn;
    Ref<Button> restoreBtn, majiangMagnetBtn, majiangHintBtn;
    /// The parents of the tiles in the recall area, and of those that the magnet has lifted.
    Ref<SceneObject> trans_useRecallPropArea, go_useMagnetPropRoot;

    std::shared_ptr<Withdraw> withdraw;
    std::shared_ptr<Eliminate> eliminate;
    std::shared_ptr<Shuffle> shuffle;
    std::shared_ptr<TimeFreeze> timeFreeze;
    std::shared_ptr<FlipShowBlock> flipShowBlock;
    std::shared_ptr<MajiangHint> majiangHint;

    bool isUsingMagnetProp = false;
    /// False from when a flip level's time runs out until it starts again.
    bool canUse = true;

protected:
    void OnStart() override;
    void Update() override;
    double StillFor() const override;

private:
    struct PropButton {
        const char* field;
        Ref<Button> PropRoot::*button;
        BuyAddress prop;
    };
    static const PropButton kButtons[];

    void ShowOnly(const std::vector<Ref<Button>>& shown);
    void OnClickProp(BuyAddress prop);
    bool IsRefused(BuyAddress prop) const;
    void Use(BuyAddress prop);
    void MarkMagnetTargets();

    Ref<UITileGame> uiTileGame;
    /// What shows while the magnet is armed: a shade behind the tiles, and what lies over them.
    Ref<SceneObject> go_mask, magnetPropMask;
    /// The frame of a tile that the magnet can take, and the parent of its copies.
    Ref<SceneObject> go_prop3CardMask, go_cardMaskRoot;
    bool isUseAnyProp = false;
};

}  // namespace pemmle

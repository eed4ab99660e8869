/*
 * Runs the buttons of the prop bar. One table ties a button to its layout field and its prop, and
 * setup, taps, badges and visibility all loop over it. A tap is checked against the state of the
 * level, then leads to an offer when the stock is empty, or else to the effect. The magnet takes
 * two steps: its button only arms it, and the tap on a tile comes in through UseMagnet or
 * UseMajiangMagnet. InitPropAction has to run before the first tap, since it fetches the page and
 * makes the effects.
 */
#include "game/tile/props/prop_root.h"

#include "data/config/config_data.h"
#include "data/config/constant_data.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "framework/events/event_key.h"
#include "framework/logging/logger_helper.h"
#include "game/tile/board/base_block.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_open_manager.h"
#include "game/tile/flow/tile_keys.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/props/eliminate.h"
#include "game/tile/props/flip_props.h"
#include "game/tile/props/majiang_props.h"
#include "game/tile/props/shuffle.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/tile/props/withdraw.h"
#include "ui/pages/page_manager.h"

namespace pemmle {
namespace {

using enum BuyAddress;

constexpr int kUndoTiles = 3;

bool IsFlipProp(BuyAddress prop) {
    return prop == BuyTileFlipHint || prop == BuyTileTimeFreeze || prop == BuyTileFlipShowBlock;
}

int StockOf(BuyAddress prop) {
    return TilePropManager::Instance().GetPropCount(TilePropManager::GetID(prop));
}

/// A player who reaches for a flip prop gets a kinder clock for the rest of the try.
void SlowTheClock() {
    TileGameArchive::SetTimeScale(
        XUtils::TryParseFloat(ConstantData::GetConstantData(ConstantID::E_TileGameUsePropTimeScale)));
}

void OfferPack(BuyAddress prop) {
    if (!TileGameOpenManager::Instance().CanShowEntrance()) return;
    // Set before the page opens, because the pack page reads it to choose what to sell.
    TilePropManager::Instance().buyAddress = prop;
    // The pack page's close button sends the matching event to continue.
    if (IsFlipProp(prop)) EventDispatcher::TriggerEvent(EventKey::E_TileGameTimeFreeze);
    PageManager::Instance().OpenUI(TilePages::PropPack);
}

}  // namespace

/// The badge of a prop's button: the stock, or a plus when there is none.
class TileGamePropItem final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("propCount", propCount);
        fields("addImage", addImage);
    }

    // Exactly one of the two shows: a stock of 2 gives the number, 0 gives the plus. The count's
    // parent is toggled, so what surrounds the number goes with it.
    void RefreshPropItem(int stock) {
        propCount->SetText(std::to_string(stock));
        propCount->Object().Parent()->SetActive(stock > 0);
        addImage->SetActive(stock <= 0);
    }

private:
    Ref<Text> propCount;
    Ref<SceneObject> addImage;
};

PEMMLE_COMPONENT(PropRoot);
PEMMLE_COMPONENT(TileGamePropItem);

// A new button needs a row here and a member in the class, and the Show method of its mode must
// name it too.
const PropRoot::PropButton PropRoot::kButtons[] = {
    {"recallBtn", &PropRoot::recallBtn, BuyTileUndo},
    {"magnetBtn", &PropRoot::magnetBtn, BuyTileMagnetite},
    {"shuffleBtn", &PropRoot::shuffleBtn, BuyTileShuffle},
    {"flipHintBtn", &PropRoot::flipHintBtn, BuyTileFlipHint},
    {"timeFreezeBtn", &PropRoot::timeFreezeBtn, BuyTileTimeFreeze},
    {"flipShowBlockBtn", &PropRoot::flipShowBlockBtn, BuyTileFlipShowBlock},
    {"restoreBtn", &PropRoot::restoreBtn, BuyTileRestore},
    {"majiangMagnetBtn", &PropRoot::majiangMagnetBtn, BuyTileMagnetNew},
    {"majiangHintBtn", &PropRoot::majiangHintBtn, BuyHintNew},
};

void PropRoot::Describe(Fields& fields) {
    for (const PropButton& row : kButtons) fields(row.field, this->*row.button);
    fields("trans_useRecallPropArea", trans_useRecallPropArea);
    fields("go_useMagnetPropRoot", go_useMagnetPropRoot);
    fields("go_mask", go_mask);
    fields("magnetPropMask", magnetPropMask);
    fields("go_prop3CardMask", go_prop3CardMask);
    fields("go_cardMaskRoot", go_cardMaskRoot);
}

// ---- The buttons

void PropRoot::InitPropAction() {
    uiTileGame = Object().GetInParents<UITileGame>();
    withdraw = std::make_shared<Withdraw>(*uiTileGame);
    eliminate = std::make_shared<Eliminate>(*uiTileGame);
    shuffle = std::make_shared<Shuffle>(*uiTileGame);
    timeFreeze = std::make_shared<TimeFreeze>(*uiTileGame);
    flipShowBlock = std::make_shared<FlipShowBlock>(*uiTileGame);
    majiangHint = std::make_shared<MajiangHint>(*uiTileGame);
    canUse = true;
}

void PropRoot::OnStart() {
    for (const PropButton& row : kButtons) {
        (this->*row.button)->onClick.Add({this, [this, prop = row.prop] { OnClickProp(prop); }});
    }
}

// All go off first, so that a switch of mode leaves none of the former buttons behind.
void PropRoot::ShowOnly(const std::vector<Ref<Button>>& shown) {
    for (const PropButton& row : kButtons) (this->*row.button)->Object().SetActive(false);
    for (const Ref<Button>& button : shown) button->Object().SetActive(true);
}

void PropRoot::RefreshPropBtn() {
    for (const PropButton& row : kButtons) {
        (this->*row.button)->Object().Get<TileGamePropItem>()->RefreshPropItem(StockOf(row.prop));
    }
}

void PropRoot::PlayPropAni() {
    for (const PropButton& row : kButtons) {
        (this->*row.button)->Object().Find("Icon")->Get<Animator>()->SetTrigger("ShanShuo");
    }
}

// The two effects are null until InitPropAction has run, so the pointers are tested first.
bool PropRoot::IsUsingProp() const {
    return isUsingMagnetProp || (timeFreeze && timeFreeze->IsInUse()) || (flipShowBlock && flipShowBlock->IsInUse());
}

// The order matters: a refused tap does not open an offer, and an empty stock leaves the clock and
// the usage mark alone. The badges come last, when the effect may have spent an item.
void PropRoot::OnClickProp(BuyAddress prop) {
    if (IsRefused(prop)) return;
    if (StockOf(prop) <= 0) return OfferPack(prop);
    if (IsFlipProp(prop)) SlowTheClock();
    if (IsFlipProp(prop) || prop == BuyHintNew) isUseAnyProp = true;
    Use(prop);
    RefreshPropBtn();
}

bool PropRoot::IsRefused(BuyAddress prop) const {
    if (!canUse || uiTileGame->failed || uiTileGame->HasWon()) return true;
    const bool isMagnet = prop == BuyTileMagnetite || prop == BuyTileMagnetNew;
    // An armed magnet counts as a prop in use, so without this exception its own button could not
    // disarm it. The magnet can also be armed while another prop holds the clock.
    return !isMagnet && IsUsingProp();
}

/// Each effect spends its prop itself, and only if it acts.
void PropRoot::Use(BuyAddress prop) {
    switch (prop) {
        case BuyTileUndo: return withdraw->DoAction(kUndoTiles);
        case BuyTileMagnetite:
        case BuyTileMagnetNew:
            LoggerHelper::Log("===当前isUsingMagnetProp:{}", isUsingMagnetProp ? "False" : "True");
            return SetProp3UseState(!isUsingMagnetProp);
        case BuyTileShuffle: return shuffle->DoAction();
        case BuyTileFlipHint: return FlipHint::DoAction(*uiTileGame);
        case BuyTileTimeFreeze: return timeFreeze->DoAction();
        case BuyTileFlipShowBlock: return flipShowBlock->DoAction();
        case BuyTileRestore: return Restore::DoAction(*uiTileGame);
        case BuyHintNew: return majiangHint->DoAction();
    }
}

// ---- The magnet

void PropRoot::SetProp3UseState(bool armed) {
    isUsingMagnetProp = armed;
    // Tiles in the bar lose their selected mark while the magnet is armed and get it back
    // afterwards.
    for (const Ref<BaseBlock>& tile : uiTileGame->displaySelectBlocks) tile->selected = !armed;
    go_mask->SetActive(armed);
    magnetPropMask->SetActive(armed);
    // Done in both directions, so that arming twice in a row does not stack a second set of
    // frames.
    DestroyChildren(*go_cardMaskRoot);
    if (armed) MarkMagnetTargets();
}

void PropRoot::MarkMagnetTargets() {
    for (const Ref<BaseBlock>& tile : uiTileGame->blocks) {
        if (!tile->IsActive()) continue;
        SceneObject& frame = Clone(*go_prop3CardMask, go_cardMaskRoot);
        frame.SetActive(true);
        // The frames hang under a parent of their own, so size, scale and world position are
        // copied from the tile, once, at the moment of arming.
        frame.SetSize(BaseBlock::blockSize);
        frame.SetScale(tile->Object().Scale());
        frame.SetWorldPosition(tile->Object().WorldPosition());
    }
}

/// A tile that was still in the air when the magnet was armed can end the level.
void PropRoot::Update() {
    if (isUsingMagnetProp && uiTileGame->failed) SetProp3UseState(false);
}

// Answers 0 under exactly the condition in which Update has work to do, and kStillForever
// otherwise. A change to one condition has to be made in the other.
double PropRoot::StillFor() const {
    return isUsingMagnetProp && uiTileGame->failed ? 0 : kStillForever;
}

// Both magnets share one effect and differ in the item it is told to spend. The badges are
// refreshed here because this tap does not pass through OnClickProp.
void PropRoot::UseMagnet(BaseBlock& block) {
    eliminate->DoAction(block, ConfigData::TILE_MAGNETITE_ID);
    RefreshPropBtn();
}

void PropRoot::UseMajiangMagnet(BaseBlock& block) {
    eliminate->DoAction(block, ConfigData::TILE_MAGNETNEW_ID);
    RefreshPropBtn();
}

}  // namespace pemmle

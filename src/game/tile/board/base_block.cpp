/*
 * Runs one tile through its life: it is set up, drops in, is pressed and turned over, flies to the
 * slot bar, and returns to the board or is destroyed. Taps are passed to the page, which calls
 * back into the tile to move it. Flights to the bar run in `moveToSelectAreaPeriod`, the other
 * moves in `moveSequence`. Both write the tile's position, so a new move has to kill what it
 * replaces. Landing in the bar is what makes the page check for a loss.
 */
#include "game/tile/board/base_block.h"

#include "engine/core/deferred.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/widgets/button.h"
#include "framework/events/event_key.h"
#include "framework/runtime/loom.h"
#include "game/tile/board/block_create.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/rules/tile_game_rule_base.h"

namespace pemmle {
namespace {

constexpr float kMaskAlpha = 0.65f;
constexpr float kMaskFadeInTime = 0.2f;
constexpr float kMaskFadeOutTime = 0.3f;
constexpr float kFaintAlpha = 0.3f;
constexpr Color kHighlightColor{1, 1, 0.6f, 1};

constexpr float kPressedScale = 1.3f;
constexpr float kPressTime = 0.15f;
constexpr float kDropHeight = 2000;
constexpr float kShrinkTime = 0.3f;
constexpr float kGlideTime = 0.5f;
constexpr float kGlideScaleTime = 0.45f;

constexpr int kMiddleSlot = 4;
constexpr float kSlotY = 10;
constexpr float kFlightSpeed = 1800;
constexpr float kShortestFlight = 0.3f;
constexpr float kLongestFlight = 0.6f;
constexpr float kSlideSpeed = 4500;
/// A flight begins with a hop the other way, of this height times the page's `jumpCurveValue`.
constexpr float kHopHeight = 1000;
constexpr float kHopPeak = 0.2f;

/// The progress in height of a flight that has `rise` to cover.
Curve HopCurve(float rise, float strength) {
    // A rise of almost nothing would blow up the division below, so such a flight goes straight.
    if (strength == 0 || std::abs(rise) < 1) return {};
    // The height is divided out so that the hop is equally high at any distance. With a rise of
    // -500 and strength 0.1 the peak is -0.2, and -0.2 times -500 lifts the tile 100 up before it
    // goes down; a rise of 400 gives -0.25, again 100 the other way.
    return Curve(std::vector<Vec2>{{0, 0}, {kHopPeak, -kHopHeight / std::abs(rise) * strength}, {1, 1}});
}

// In a level data test the moves that use this take no time.
float UnlessTesting(float seconds) {
    return TileGameManager::levelDataTest ? 0 : seconds;
}

Routine CallAfter(float seconds, Action<> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

PEMMLE_COMPONENT(NormalBlock);

void BaseBlock::Describe(Fields& fields) {
    fields("img", img);
    fields("img_back", img_back);
    fields("img_back2", img_back2);
    fields("img_mask", img_mask);
    fields("img_baseBlock", img_baseBlock);
    fields("img_bg2", img_bg2);
    fields("baseBlockBtn", baseBlockBtn);
    fields("baseBlockObj", baseBlockObj);
    fields("edgeEffectObj", edgeEffectObj);
    fields("majiangSelectAnim", majiangSelectAnim);
    fields("hitGroup", hitGroup);
}

void BaseBlock::Init(UITileGame& page, const CreateData& record, float scale) {
    // Comes first, because SetCard below fetches the sprite through the page.
    uiTileGame = page;
    posData.SetBaseData(record);
    posData.block = this;
    Object().SetName(fmt::format("Tile{}", record.index));
    Object().SetSize(blockSize);
    SetLocalScale(scale);
    SetCard(record.card);

    // Listeners are added, not replaced, so Init should run once for a tile.
    baseBlockBtn->onClick.Add({this, &BaseBlock::OnTap});
    baseBlockBtn->onDown.Add({this, &BaseBlock::OnPointDown});
    baseBlockBtn->onUp.Add({this, &BaseBlock::OnPointUp});
    EventDispatcher::AddEventListener(EventKey::E_HideMajiangEdgeEffect, {this, &BaseBlock::HideEdgeEffect});
}

// ---- The finger

void BaseBlock::OnTap() {
    if (!IsActive() || !uiTileGame->rule->CheckOnTap()) return;
    // Switched off before the page is told, so that a quick second tap cannot pick the same tile
    // twice. AfterMoveToSelectArea switches it on again.
    SetImgRaycastTarget(false);
    uiTileGame->BlockTap(*this);
}

void BaseBlock::OnPointDown() {
    if (!IsActive() || uiTileGame->propRoot->isUsingMagnetProp) return;
    isPointDown = true;
    // Read before the tile is moved to the front of its neighbours, so that OnPointUp can put it
    // back in its place.
    oriSibling = Object().SiblingIndex();
    Object().MoveToFront();
    pressScale.Kill();
    pressScale = Tween::Scale(baseBlockObj, kPressedScale, kPressTime);
}

void BaseBlock::OnPointUp() {
    // A release whose press was refused changes nothing; otherwise it would move the tile to an
    // outdated sibling index.
    if (!std::exchange(isPointDown, false)) return;
    Object().SetSiblingIndex(oriSibling);
    pressScale.Kill();
    pressScale = Tween::Scale(baseBlockObj, 1, kPressTime);
}

// ---- Looks

void BaseBlock::SetLocalScale(float scale) {
    Object().SetScale(scale);
}

void BaseBlock::SetCard(int face) {
    cardData = {face, face};
    img->sprite = uiTileGame->GetBlockIconSprite(face);
}

void BaseBlock::SetImgRaycastTarget(bool catches) {
    hitGroup->blocksRaycasts = catches;
}

void BaseBlock::SetBG2() {
    img_bg2->Object().SetActive(true);
    img_baseBlock->Object().SetActive(false);
    img_mask->SetEnabled(false);
    SetImgRaycastTarget(true);
}

void BaseBlock::ShowGrayMask(bool animate) {
    bool covered = !posData.presets.empty();
    if (!covered && !animate && maskFade.IsActive()) return;  // just set free, and brightening by itself
    maskFade.Kill();
    img_mask->Object().SetActive(covered);
    // Animated, the mask starts clear and fades in to 0.65; otherwise it has its full strength at
    // once.
    img_mask->SetAlpha(animate ? 0 : kMaskAlpha);
    if (animate && covered) maskFade = Tween::Fade(img_mask, kMaskAlpha, kMaskFadeInTime);
}

void BaseBlock::FailedShowGrayMask() {
    maskFade.Kill();
    img_mask->Object().SetActive(true);
    img_mask->SetAlpha(0);
    maskFade = Tween::Fade(img_mask, kMaskAlpha, kMaskFadeInTime);
}

void BaseBlock::HideGrayMask() {
    if (!img_mask->Object().ActiveSelf()) return;
    maskFade.Kill();
    // The mask object has to stay active while it fades, so it is switched off only by the
    // completion callback.
    maskFade = Tween::Fade(img_mask, 0, kMaskFadeOutTime).OnComplete({this, &BaseBlock::ShowProp3Effect});
}

void BaseBlock::ShowProp3Effect() {
    img_mask->Object().SetActive(false);
}

void BaseBlock::Highlight(bool on) {
    img_baseBlock->color = img_bg2->color = on ? kHighlightColor : Colors::kWhite;
}

void BaseBlock::ShowEdgeEffect() {
    // An effect that is already running is not started again from its beginning.
    if (edgeEffectObj->ActiveSelf()) return;
    edgeEffectObj->SetActive(true);
    majiangSelectAnim->Play("BaseBlock_Effect");
}

void BaseBlock::HideEdgeEffect() {
    if (!edgeEffectObj->ActiveSelf()) return;
    edgeEffectObj->SetActive(false);
    Highlight(false);
}

// ---- Turning over

void BaseBlock::SetSides(float faceAlpha, float backAlpha) {
    img->SetAlpha(faceAlpha);
    // A back that cannot be seen is switched off, not just made transparent.
    img_back->Object().SetActive(backAlpha > 0);
    img_back->SetAlpha(backAlpha);
}

void BaseBlock::ShowSide(bool faceUp) {
    baseBlockObj->SetActive(true);
    img_back2->Object().SetActive(faceUp);
    if (faceUp) {
        SetSides(1, 0);
    } else {
        // A face-down tile that a prop has revealed shows both sides faintly; any other shows only
        // its back.
        isPropShow ? TestShowIcon() : TestHideIcon();
    }
}

void BaseBlock::Turn(bool faceUp) {
    // The tile is hidden while the flip effect stands in for it, and ShowSide brings it back after
    // `kFlipTime`. So `iconIsShow` changes at once and the picture later.
    baseBlockObj->SetActive(false);
    uiTileGame->CreateFlipEffect(faceUp, img->sprite, Object());
    // Not the tile's own routine, so that the side shows also when the board is hidden meanwhile.
    turning.Stop();
    // The earlier turn is stopped first, or its delayed ShowSide could put the old side back over
    // this one.
    turning = Loom::Current()->StartRoutine(CallAfter(kFlipTime, {this, [this, faceUp] { ShowSide(faceUp); }}));
}

void BaseBlock::ShowIcon() {
    iconIsShow = true;
    SetPropShow(false);
    Turn(true);
}

void BaseBlock::ShowIconNoAnimation() {
    iconIsShow = true;
    SetPropShow(false);
    ShowSide(true);
}

void BaseBlock::HideIcon(bool animate) {
    // `isPropShow` is left alone, so a tile revealed by a prop turns back to its faint look.
    iconIsShow = false;
    animate ? Turn(false) : ShowSide(false);
}

void BaseBlock::PropShowIcon() {
    SetPropShow(true);
    TestShowIcon();
}

void BaseBlock::SetPropShow(bool value) {
    isPropShow = value;
    // Kept in the creation record as well, if the tile still has one.
    if (CreateData* record = uiTileGame->createBlock->GetCreateDataWithBlock(*this)) record->isPropShow = value;
}

void BaseBlock::TestShowIcon() {
    SetSides(kFaintAlpha, kFaintAlpha);
}

void BaseBlock::TestHideIcon() {
    SetSides(0, 1);
}

// ---- Coming and going

void BaseBlock::DoDropAnimation(float delay) {
    const UITileGame::Tuning& tuning = uiTileGame->tuning;
    // Read before the tile is lifted, as it is where the drop ends: a tile at height 100 starts at
    // 2100 and falls back to 100, after waiting up there for `delay`.
    Vec2 place = Object().LocalPosition();
    Object().SetLocalPosition(place + Vec2{0, kDropHeight});
    moveSequence = Tween::MoveLocalY(Object(), place.y, tuning.blockDropTime)
                       .Delay(delay)
                       .Ease(posData.isLook ? tuning.lightDropCurve : tuning.darkDropCurve);
}

// Takes the tile out of the page's lists but keeps its object alive, unlike Destroy.
void BaseBlock::LeaveBoard() {
    std::erase(uiTileGame->blocks, Ref(this));
    RemoveCreateBlocks();
    posData.Remove();
}

void BaseBlock::RemoveCreateBlocks() {
    uiTileGame->createBlock->RemoveItemFromCreateBlocksSort(*this);
}

void BaseBlock::Destroy(bool immediately) {
    // The object lives on for 0.3 s while it shrinks, and must not be tapped in that time.
    baseBlockBtn->interactable = false;
    SetImgRaycastTarget(false);
    std::erase(uiTileGame->blocks, Ref(this));
    if (immediately) return DestroyNow(Object());
    // The qualified name is needed because the member Destroy hides the free function.
    Tween::Scale(Object(), 0, kShrinkTime).Ease(Ease::InBack).OnComplete({this, [this] { pemmle::Destroy(Object()); }});
}

void BaseBlock::ReturnBoard(const BoardSpot& spot, float scale) {
    // A flight still under way would go on setting the position and scale that the glide is about
    // to animate.
    ClearMoveToSelectAreaPeriod();
    posData.SetBaseData(spot);
    selected = false;
    // Keeping the world place avoids a jump when the parent changes; the glide then starts from
    // where the tile is seen.
    Object().SetParent(uiTileGame->showRoot, Keep::World);
    GlideTo(uiTileGame->createBlock->PositionOf(spot), scale);
}

void BaseBlock::GlideTo(Vec2 position, float scale, Action<> arrived) {
    moveSequence.Kill();
    moveSequence = Sequence(this)
                       .Append(Tween::MoveLocal(Object(), position, UnlessTesting(kGlideTime)))
                       .Join(Tween::Scale(Object(), scale, UnlessTesting(kGlideScaleTime)))
                       .Call(std::move(arrived));
}

void BaseBlock::FinishMoving() {
    ClearMoveToSelectAreaPeriod();
    moveSequence.Kill(Finish::Yes);
}

// ---- The slot bar

Vec2 BaseBlock::GetBlockInSelectedPos(int slot) const {
    // Slot 4 sits at `groupOffset`. With tiles 100 wide and an interval of 5, slot 2 lies 2 * 105
    // = 210 to its left.
    return {groupOffset + static_cast<float>(slot - kMiddleSlot) * (blockSize.x + selectedInterval), kSlotY};
}

float BaseBlock::MoveToSelectArea(int slot) {
    const Vec2 from = Object().LocalPosition();
    const Vec2 way = GetBlockInSelectedPos(slot) - from;
    const float fromScale = Object().Scale().x;
    // 900 units take 0.5 s; 180 would take 0.1 and are held to 0.3; 3600 would take 2 and are held
    // to 0.6.
    const float wholeFlight = UnlessTesting(std::clamp(Length(way) / kFlightSpeed, kShortestFlight, kLongestFlight));

    // A redirected flight goes straight, in the time that the first one had left.
    const float seconds = flying ? flightTimeLeft : wholeFlight;
    const Curve rise = flying ? Curve() : HopCurve(way.y, uiTileGame->tuning.jumpCurveValue);
    // Captures the locals by value, since the tween calls it long after this method has returned.
    // Sideways the tile moves evenly, while its height follows the curve.
    auto step = [=, this](float t) {
        Object().SetLocalPosition(from + way * Vec2{t, rise.Evaluate(t)});
        Object().SetScale(Lerp(fromScale, 1, t));
        // Kept up to date for a redirection: a flight of 0.5 s that is 60 percent done leaves 0.2
        // s.
        flightTimeLeft = seconds * (1 - t);
    };

    // Set only after the duration and the curve are chosen, as both depend on whether the tile was
    // already flying.
    flying = true;
    flightTimeLeft = seconds;
    moveSequence.Kill();
    // Killed without finishing, unlike in ClearMoveToSelectAreaPeriod: an abandoned flight must
    // not count as a landing.
    moveToSelectAreaPeriod.Kill();
    moveToSelectAreaPeriod =
        Tween::Value(0, 1, seconds, {this, step}).OnComplete({this, &BaseBlock::AfterMoveToSelectArea});
    // The time for the whole way from here, also for a redirected flight, whose own time is in
    // `flightTimeLeft`.
    return wholeFlight;
}

void BaseBlock::AfterMoveToSelectArea() {
    flying = false;
    SetImgRaycastTarget(true);
    // Until the last tile lands, a prop can still take tiles back out of a full bar; so the landing decides the loss,
    // and is the act that spends its heart and takes the level back to its checkpoint.
    const Deferred::Act act("TileLands");
    uiTileGame->CheckFailure();
}

void BaseBlock::ClearMoveToSelectAreaPeriod() {
    moveToSelectAreaPeriod.Kill(Finish::Yes);
}

void BaseBlock::MoveInSelectArea(int slot) {
    const UITileGame::Tuning& tuning = uiTileGame->tuning;
    Vec2 from = Object().LocalPosition();
    Vec2 to = GetBlockInSelectedPos(slot);
    moveSequence.Kill();
    // The time follows the distance, so tiles slide at one speed: 450 units take 0.1 s. An
    // unchanged x takes the backward curve.
    moveSequence = Tween::MoveLocal(Object(), to, UnlessTesting(Distance(from, to) / kSlideSpeed))
                       .Ease(to.x > from.x ? tuning.moveForwardCurve : tuning.moveBackwardCurve);
}

}  // namespace pemmle

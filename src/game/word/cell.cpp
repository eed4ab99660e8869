/*
 * Takes a letter square from hidden to shown and back again. A swiped letter and a hint's spark
 * both pass through `BeginReveal` at once and then fly as routines, which meet in `Land`; that
 * turns the box over when needed and starts `FinishReveal`, which writes the letter, sends off the
 * coins and puts the box away. What is borrowed from the pools is listed in `attached` and what is
 * in flight in `travellers`, so that `Reset` can clear up at any moment. Coins are stored by
 * `BankCoins` before they are seen to fly, so the animations change only what the counter shows.
 */
#include "game/word/cell.h"

#include "analytics/tracking/prop_statistics_data.h"
#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/game_setting.h"
#include "framework/events/global_events.h"
#include "framework/logging/logger_helper.h"
#include "framework/runtime/timer.h"
#include "framework/utils/x_utils.h"
#include "game/word/base_game.h"
#include "game/word/cell_cube.h"
#include "game/word/level_master.h"
#include "game/word/pan.h"
#include "game/word/single_coin_fly.h"
#include "game/word/skill_manager.h"
#include "game/word/specific_hint.h"
#include "game/word/text_preview.h"
#include "monetization/store/currency_data.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/guides/sorting.h"
#include "ui/windows/ui_keys.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr Color kLightBox = Colors::kWhite.WithAlpha(0.85f);
constexpr Color kDarkBox = Colors::kInk.WithAlpha(0.6f);

constexpr float kLetterWait = 0.3f;
constexpr float kLetterFlightTime = 0.2f;
constexpr float kLetterStagger = 0.15f;  // how much longer a word's last letter flies than its first
constexpr float kLetterSwerve = -0.3f;
constexpr float kFlyingLetterOutline = 5;
constexpr float kHintWait = 0.2f;
constexpr float kHintFlightTime = 0.3f;
constexpr float kHintEffectTime = 1;      // from the spark's take-off until its effects go back
constexpr float kHintLandingDrop = 1.5f;  // the spark comes down a touch below the cell's middle
constexpr float kNormalLandingTime = 0.5f;
constexpr float kLetterWriteWait = 0.2f;  // after landing, while the box turns: the letter, and the coin
constexpr float kRevealTime = 0.7f;       // after landing, when the letter and tile are back on the cell
constexpr float kNodScale = 1.4f;
constexpr float kNodUpTime = 0.2f;
constexpr float kNodDownTime = 0.3f;
constexpr float kCoinFlightTime = 0.6f;
constexpr float kPunchDistance = 10;
constexpr int kSpecificHintGuideLevel = 4;

// Dereferences without a check, so it may be called only while the `LevelMaster` has a game.
BaseGame& Game() {
    return *LevelMaster::instance->gamePtr;
}

/// Ends an object's tweens and undoes what they did.
void Straighten(SceneObject& object) {
    // The tweens go first, since one still running would write its own scale or rotation over
    // these values.
    Tween::KillAll(object);
    object.SetScale(1);
    object.SetRotation(0);
}

}  // namespace

PEMMLE_COMPONENT(Cell);

// Each cell gets the word's direction, so that the whole word shakes along its own line.
void Word::ExistAnimation() const {
    for (const Ref<Cell>& cell : cellList) cell->CellPunch(isHorizontal);
}

void Cell::Describe(Fields& fields) {
    fields("letterText", letterText);
    fields("image", image);
    fields("body", body);
    fields("under", under);
    fields("over", over);
    fields("beeCoin", beeCoin);
    fields("canvasGroup", canvasGroup);
    fields("ShowCurve", showCurve);
    fields("LetterFlyCurve", letterFlyCurve);
    fields.Handler("SpecificClick", this, &Cell::SpecificClick);
}

void Cell::OnCreate() {
    EventDispatcher::AddEventListener(GlobalEvents::PassLevelItemShake, {this, &Cell::PassLevelShake});
}

void Cell::OnDisable() {
    ShowBankedCoins();
}

// The order matters: stored coins are settled while their flags still stand, and the routines stop
// before the objects they move are destroyed. `SetUnFinished` comes last and colours the empty box
// for the look that the `LevelMaster` has at that moment.
void Cell::Reset() {
    ShowBankedCoins();
    StopAllRoutines();
    Tween::KillOwnedBy(this);
    for (const Ref<SceneObject>& traveller : std::exchange(travellers, {})) Destroy(traveller);
    // Before anything goes back to its pool: a box in mid-turn is holding the letter.
    PutCubeAway();
    while (!attached.empty()) Detach(attached.back().first);

    letter.clear();
    preCell = {};
    isCoin = isSpecificStatus = hasShowDownEffect = cellShowScale = false;
    doCellAnswerAnim = true;
    hintType = HintType::None;
    SetBeeCoin(false);
    Straighten(Object());
    Straighten(letterText->Object());
    Sorting::Lower(Object());  // a tutorial's highlight ends with its level
    canvasGroup->alpha = 1;
    SetUnFinished();
}

void Cell::Place(Ref<SceneObject> layer, Vec2 localPosition, float size) {
    cellSize = size;
    originCellLocalPosition = localPosition;
    Object().SetSize({size, size});
    // The body's contents are laid out for a side of 80, so a cell of side 60 scales them by 0.75.
    body->SetScale(size / kReferenceSize);
    MoveTo(layer);
}

void Cell::MoveTo(Ref<SceneObject> layer) {
    // A punch still running would go on moving the cell after it was put at its resting place.
    cellPunchTween.Kill(Finish::Yes);
    Object().SetParent(layer);
    Object().SetLocalPosition(originCellLocalPosition);
}

void Cell::CellShowAni() {
    Object().SetScale(0.3f);
    Tween::Scale(this, 1, 0.33f).Ease(Ease::OutBack);
    if (!GameSetting::IsDebugMode || !GameSetting::ShowText) return;
    Timer::Schedule(this, 1, [this] {
        // Debug only: a cell that is still empty after a second shows its letter in green.
        // `ShowText` turns it white when it is really revealed.
        if (!letterText->GetText().empty()) return;
        letterText->SetText(letter);
        letterText->color = Colors::kGreen;
    });
}

// ---- Pictures and effects from the pools

Ref<SceneObject> Cell::Attached(Pool pool) const {
    auto found = std::ranges::find_if(attached, [pool](const auto& each) { return each.first == pool; });
    return found == attached.end() ? nullptr : found->second;
}

// Holds at most one object from each pool. When there is one already it comes back as it is, under
// its old parent, so a caller that wants it elsewhere must `Detach` it first or move it.
SceneObject& Cell::Attach(Pool pool, Ref<SceneObject> parent) {
    if (Ref<SceneObject> held = Attached(pool)) return *held;
    Ref<SceneObject> object = ((*ObjectPool::instance).*pool).Allocate();
    attached.emplace_back(pool, object);
    object->SetParent(parent);
    object->SetLocalPosition({});
    object->SetActive(true);
    return *object;
}

void Cell::Detach(Pool pool) {
    if (Ref<SceneObject> held = Attached(pool)) {
        // The next holder must not inherit a running tween, a scale or a rotation.
        Straighten(*held);
        ((*ObjectPool::instance).*pool).Recycle(held);
    }
    std::erase_if(attached, [pool](const auto& each) { return each.first == pool; });
}

SceneObject& Cell::AttachTile() {
    SceneObject& tile = Attach(&ObjectPool::CellAnswerImagePool, under);
    // Set on every call, because a pooled tile may still have the colour of an earlier look.
    tile.Get<Image>()->color = LevelMaster::instance->look.panColor;
    return tile;
}

// ---- Coins

void Cell::ShowCoin(float delay) {
    isCoin = true;
    // With a `delay` of 0.1, the cell at index 3 shows its coin after 1.3 seconds.
    Timer::Schedule(this, delay * static_cast<float>(cellIndex) + 1, [this] {
        // The cell may have been revealed or reset during the wait, and then no coin may appear.
        if (!isCoin) return;
        Attach(&ObjectPool::CellCoinImagePool, under);
        PlaySFX("coinword.wav");
    });
}

void Cell::SetBeeCoin(bool show) {
    showBeeCoin = show;
    beeCoin->SetActive(show);
}

void Cell::CollectCoins() {
    // One routine for each coin, so a cell with both a word's and a bee's coin sends off two.
    if (std::exchange(isCoin, false)) StartRoutine(GetCoin());
    if (showBeeCoin) StartRoutine(GetCoin());
    SetBeeCoin(false);
}

void Cell::BankCoins() {
    const auto bank = [](bool waits, bool& banked, RewardLocation location) {
        // The banked flag makes a second call harmless: a coin is stored and recorded once, until
        // it has flown off. Without a waiting coin the test stops early and leaves the flag unset.
        if (!waits || std::exchange(banked, true)) return;
        DataManager::CurrencyData().Bank(1);
        PropChange reward{.coin = 1, .isInGame = true, .level = DataManager::LevelData().CurrentAbsLevel()};
        DataManager::PropStatisticsData().AddReward(location, reward);
    };
    bank(isCoin, wordCoinBanked, RewardLocation::coin_word);
    bank(showBeeCoin, beeCoinBanked, RewardLocation::coin_bee);
}

int Cell::BankedCoins() const {
    return (wordCoinBanked ? 1 : 0) + (beeCoinBanked ? 1 : 0);
}

/// The routines that would fly them off end with the cell, so the coins are counted as collected.
void Cell::ShowBankedCoins() {
    const int banked = BankedCoins();
    if (banked == 0) return;
    // Cleared before the credit, so that a later `OnDisable` or `Reset` finds nothing left to
    // show.
    isCoin = showBeeCoin = wordCoinBanked = beeCoinBanked = false;
    if (beeCoin) beeCoin->SetActive(false);
    // At shutdown the currency data may be gone already. Nothing is lost by returning, as
    // `BankCoins` has stored the coins.
    if (!DataManager::CurrencyData.Exists()) return;
    // `addValue` is false because the value was added when the coins were banked; adding it here
    // would pay twice.
    DataManager::CurrencyData().CreditBalance(banked, RubyAniType::MoreCoin, 0, /*ani=*/true, /*addValue=*/false);
}

/// Shows one of the coins that `BankCoins` stored flying off to the counter.
Routine Cell::GetCoin() {
    Detach(&ObjectPool::CellCoinImagePool);
    // Takes exactly one coin. When the word's coin is there the test stops at it, and the bee's
    // flag is left for the other routine.
    if (!std::exchange(wordCoinBanked, false) && !std::exchange(beeCoinBanked, false)) co_return;
    DataManager::CurrencyData().CreditBalance(1, RubyAniType::MoreCoin, kCoinFlightTime, /*ani=*/true,
                                              /*addValue=*/false);
    PlaySFX("getcoin.wav");
    co_await SingleCoinFly::FlySingleGolds(Object().WorldPosition(), kCoinFlightTime);
}

// ---- Revealing

void Cell::BeginReveal() {
    cellPunchTween.Kill(Finish::Yes);
    // A cell that has its letter, or has one on the way, counts as a crossing letter from its
    // second reveal on.
    if (std::exchange(lettered, true)) cellShowScale = true;
    Detach(&ObjectPool::LastWordImagePool);
    // The flag is set even without a coin, and a crossing word finds it set, so a cell adds to
    // `freeCoin` at most once until it is hidden again.
    if (!std::exchange(revealBegun, true) && isCoin) ++Game().freeCoin;
}

void Cell::AnswerAnimate(int count) {
    BeginReveal();
    const TextPreview& preview = *Game().pan->textPreview;
    // A count past the last slot uses the last one. The preview must have at least one slot, or
    // the subtraction wraps round.
    const Text& slot = *preview.Texts[std::min<std::size_t>(count, preview.Texts.size() - 1)];
    // In a word of five letters, letter 0 flies for 0.2 seconds and letter 4 has a share of 0.8
    // and flies for 0.32. An empty word would divide by zero.
    float share = preview.Word.empty() ? 0 : static_cast<float>(count) / static_cast<float>(preview.Word.size());
    StartRoutine(FlyLetter(slot.Object().WorldPosition(), slot.size, kLetterFlightTime + share * kLetterStagger));
}

Routine Cell::FlyLetter(Vec2 from, float fontSize, float seconds) {
    co_await Seconds(kLetterWait);
    Ref<SceneObject> copy = Clone(letterText->Object(), LevelMaster::instance->flyMidTrans);
    // Listed for as long as it flies, so that `Reset` can destroy it if the routine is stopped
    // midway.
    travellers.push_back(copy);
    Text& text = *copy->Get<Text>();
    text.SetText(letter);
    text.color = Colors::kWhite;
    text.outline = kFlyingLetterOutline;
    text.outlineColor = LevelMaster::instance->look.panColor;
    copy->SetWorldPosition(from);
    // Starts at the size it has in the preview: a slot of size 40 and a cell text of size 50 give
    // 0.8. The flight then brings it to the body's scale, so it matches the letter that replaces
    // it.
    copy->SetScale(fontSize / text.size);

    // Read after the wait, so that the letter heads for where the cell is now.
    Vec2 to = Object().WorldPosition();
    std::vector<Vec2> way{XUtils::GetMiddlePoint(from, to, kLetterSwerve), to};
    Tween::Scale(copy, body->Scale(), seconds);
    co_await Tween::Path(copy, way, seconds, PathType::CatmullRom).Ease(letterFlyCurve);
    std::erase(travellers, copy);
    Destroy(copy);
    // The cell's own letter is written as the copy vanishes, and before `Land` may hand it to the
    // box.
    ShowText();
    Land();
}

void Cell::ShowHint(Ref<SceneObject> from, HintType type) {
    hintType = type;
    BeginReveal();
    // The position is taken now, as the source may move or close before the spark takes off.
    StartRoutine(FlyHint(from->WorldPosition(), type));
}

Routine Cell::FlyHint(Vec2 from, HintType type) {
    Pool trail = &ObjectPool::HintFlyTrailEffectPool;
    Pool landing = nullptr;  // the plain hint's sparkle comes with the turn, once
    if (type == HintType::SpecificHint) {
        trail = &ObjectPool::SpecificHintEffectPool;
        landing = &ObjectPool::SpecificHintDownEffectPool;
    } else if (type == HintType::MultiHint) {
        trail = nullptr;
        landing = &ObjectPool::MultiHintDownEffectPool;
    }

    co_await Seconds(kHintWait);
    letterText->color = Colors::kWhite;
    Ref<SceneObject> carrier = ResMgr::Instantiate("toGO.prefab", LevelMaster::instance->flyMidTrans);
    travellers.push_back(carrier);
    carrier->SetWorldPosition(from);
    if (type == HintType::SpecificHint) {
        // Effects left from an earlier hint would be kept by `Attach` under their old parent, so
        // they go back first.
        Detach(trail);
        Detach(landing);
    }
    if (trail) Attach(trail, carrier);
    if (landing) Attach(landing, over);

    const Vec2 to = Object().WorldPosition() - Vec2{0, kHintLandingDrop};
    co_await Tween::Move(carrier, to, kHintFlightTime).Ease(Ease::Linear);
    // Unlike `FlyLetter`, this writes no letter yet; `FinishReveal` does so 0.2 seconds later,
    // while the box turns.
    Land();
    co_await Seconds(kHintEffectTime - kHintFlightTime);
    // Either pool may be null here. `attached` never holds a null pool, so that call does nothing.
    Detach(trail);
    Detach(landing);
    std::erase(travellers, carrier);
    Destroy(carrier);
}

void Cell::Land() {
    // Only a cell that was shown before and has had its turn keeps still. If a second word reveals
    // it while its first letter is in flight, `doCellAnswerAnim` is still true, so whichever lands
    // first turns the box.
    if (!cellShowScale || doCellAnswerAnim) TurnOver();
    // A second landing starts the wait afresh; otherwise the earlier routine would put the box
    // away too soon.
    finishing.Stop();
    finishing = StartRoutine(FinishReveal());
}

void Cell::TurnOver() {
    doCellAnswerAnim = false;
    Detach(&ObjectPool::CellAnswerImagePool);
    if (!cubeObj) {
        cubeObj = Attach(LevelMaster::instance->look.isDark ? &ObjectPool::Cell_BPool : &ObjectPool::Cell_WPool, body);
        // It stands in for the empty box, under the coin that is still to fly off.
        cubeObj->SetSiblingIndex(image->Object().SiblingIndex() + 1);
    }
    // Only the alpha changes. `SetUnFinished` brings the box back by setting its whole colour.
    image->SetAlpha(0);
    cubeObj->Get<CellCube>()->Carry(AttachTile(), letterText->Object());
    Straighten(letterText->Object());

    // The flag is tested last, so only a plain hint uses it up. Only `Reset` clears it, so a cell
    // that is hidden and hinted again within a level does not sparkle twice.
    if (hintType == HintType::NormalHint && !Attached(&ObjectPool::HintDownEffectPool) &&
        !std::exchange(hasShowDownEffect, true)) {
        Attach(&ObjectPool::HintDownEffectPool, over);
        Timer::Schedule(this, kNormalLandingTime, [this] { Detach(&ObjectPool::HintDownEffectPool); });
    }
    cubeObj->Get<Animator>()->SetTrigger("go");
}

Routine Cell::FinishReveal() {
    // A box that is still turning holds the letter, so there is no nod then.
    if (cellShowScale && !cubeObj) {
        // A crossing letter that is there already only nods.
        Straighten(letterText->Object());
        Sequence(this)
            .Append(Tween::Scale(letterText, kNodScale, kNodUpTime))
            .Append(Tween::Scale(letterText, 1, kNodDownTime));
    }
    co_await Seconds(kLetterWriteWait);
    // For a hint this is the first time the letter is written; for a swiped letter it changes
    // nothing.
    ShowText();
    CollectCoins();
    co_await Seconds(kRevealTime - kLetterWriteWait);
    PutCubeAway();
    // Keeps the tile that came back from the box, or takes one if the cell has none.
    AttachTile();
}

void Cell::PutCubeAway() {
    if (!cubeObj) return;
    SceneObject& letterObject = letterText->Object();
    // The letter belongs to the cell and not to a pool, so it must leave the box before the box is
    // recycled. It goes back just below `over`, so that effects stay on top of it.
    letterObject.SetParent(body);
    letterObject.SetSiblingIndex(over->SiblingIndex());
    letterObject.SetScale(1);
    if (Ref<SceneObject> tile = Attached(&ObjectPool::CellAnswerImagePool)) {
        tile->SetParent(under);
        tile->MoveToBack();
        tile->SetLocalPosition({});
        tile->SetScale(1);
    }
    // Only one of the two is held, and detaching the other does nothing, so the look need not be
    // asked again.
    Detach(&ObjectPool::Cell_BPool);
    Detach(&ObjectPool::Cell_WPool);
    cubeObj = {};
}

void Cell::ShowText() {
    lettered = true;
    letterText->SetText(letter);
    letterText->color = Colors::kWhite;
}

void Cell::HideText() {
    letterText->SetText("");
}

void Cell::ShowColor() {
    SceneObject& tile = AttachTile();
    tile.SetScale(0.5f);
    Tween::Scale(tile, 1, 0.3f).Ease(showCurve);
    Tween::Fade(image, 0, 0.3f);
}

void Cell::ShowColorProgress() {
    // A cell where two found words cross is laid out by the first of them.
    if (lettered) return;
    isCoin = false;
    // Together these two flags make a later reveal only nod.
    cellShowScale = true;
    doCellAnswerAnim = false;
    Detach(&ObjectPool::CellCoinImagePool);
    AttachTile();
    image->SetAlpha(0);
    ShowText();
}

void Cell::SetUnFinished() {
    // Stopped first, or the routine would write the letter and attach the tile again after they
    // were taken away.
    finishing.Stop();
    PutCubeAway();
    lettered = revealBegun = cellShowScale = false;
    // Hidden again, so its next reveal turns the box over as a first one does.
    doCellAnswerAnim = true;
    HideText();
    Detach(&ObjectPool::CellAnswerImagePool);
    // A fade begun by `ShowColor` would otherwise go on and hide the box again.
    Tween::KillAll(image);
    image->color = LevelMaster::instance->look.isDark ? kDarkBox : kLightBox;
}

// ---- Drawing the eye

void Cell::CellPunch(bool isHorizontal) {
    // Ends an earlier punch and returns to the resting place, so repeated swipes do not shift the
    // cell bit by bit.
    MoveTo(Game().cellShowTrans);
    Attach(&ObjectPool::RepeatAnswerImagePool, over);
    Vec2 strength = isHorizontal ? Vec2(kPunchDistance, 0) : Vec2(0, kPunchDistance);
    cellPunchTween = Tween::PunchPosition(this, strength, 1, {.snapping = true});
    cellPunchTween.OnComplete({this, [this] { Detach(&ObjectPool::RepeatAnswerImagePool); }});
}

void Cell::DoSliderAnim() {
    // The picture stays until the next reveal or `Reset` takes it off.
    Attach(&ObjectPool::LastWordImagePool, over).Get<Animator>()->SetTrigger("ShowSlider");
}

void Cell::Cheer(float delay) {
    constexpr float kHopTime = 0.16f, kHopScale = 1.18f;
    // The hop takes 0.32 seconds after its delay, so with a delay of 0.5 it ends at 0.82.
    Sequence(this)
        .Interval(delay)
        .Append(Tween::Scale(this, kHopScale, kHopTime))
        .Append(Tween::Scale(this, 1, kHopTime).Ease(Ease::InQuad));
}

void Cell::PassLevelShake() {
    constexpr float kTime = 0.5f, kTurnDegrees = -45, kEndScale = 0.3f;
    // The listener is added once at creation, so the event also reaches cells that are not in
    // play.
    if (!IsRunning()) return;
    Tween::KillOwnedBy(this);  // the daily level leaves before the cheer is over
    // Apart from the cell, so that the sparks do not fade with it.
    Detach(&ObjectPool::HintDownEffectPool);
    // Detached just before, since `Attach` would return sparks already held under `over`, where
    // they would fade with the cell.
    SceneObject& sparks = Attach(&ObjectPool::HintDownEffectPool, LevelMaster::instance->flyMidTrans);
    sparks.SetWorldPosition(Object().WorldPosition());
    sparks.SetScale(body->Scale());
    Tween::Rotate(this, kTurnDegrees, kTime);
    Tween::Scale(this, kEndScale, kTime);
    // The cell is left turned, small and invisible; `Reset` restores all three.
    Tween::Fade(canvasGroup, 0, kTime);
}

// ---- Taps

void Cell::EnterSpecificStatus() {
    isSpecificStatus = true;
    ActiveSpecificEffect(true);
}

void Cell::ExitSpecificHintStatus() {
    isSpecificStatus = false;
    ActiveSpecificEffect(false);
}

void Cell::ActiveSpecificEffect(bool active) {
    if (active) {
        Attach(&ObjectPool::SpecificNormalEffectPool, over);
    } else {
        Detach(&ObjectPool::SpecificNormalEffectPool);
    }
}

void Cell::SpecificClick() {
    if (!isSpecificStatus) return LookUpWords();
    // The choice is passed as a callback, so the cell is picked only if and when the game runs it.
    Game().TakeMove([this] {
        Game().skillManager->specificHint->SpecificHintSelect(this);
        // The event goes out on level 4 alone, and after the hint has taken the cell.
        if (DataManager::LevelData().CurrentAbsLevel() == kSpecificHintGuideLevel) {
            EventDispatcher::TriggerEvent(GlobalEvents::SelectACell);
        }
    });
}

void Cell::LookUpWords() {
    LoggerHelper::Log("{}", letter);
    std::vector<std::string> words = Game().FoundWordsThrough(*this);
    for (const std::string& word : words) LoggerHelper::Log("find word {}", word);
    // With no found word through this cell, the tap opens nothing.
    if (words.empty()) return;
    DialogParams params;
    // The words are moved away here, so they must be logged before this.
    params.putExtraObject("DictionaryDialogExtraObjectKey", std::move(words));
    UIManager::OpenUIAsync(UIKeys::DictionaryExplainDialog, {.args = {params}});
}

}  // namespace pemmle

// One letter square of the board. It decides nothing about the level, which is the `WordBoard`'s to do: it keeps its
// look, plays its animations and collects its coin.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"
#include "game/word/object_pool.h"

namespace pemmle {

class CanvasGroup;
class Image;
class PreCell;
class Text;

enum class HintType { None, NormalHint, SpecificHint, MultiHint };

class Cell : public Component {
public:
    /// The side of the square that a cell's pictures and effects are drawn for.
    static constexpr float kReferenceSize = 80;

    void Describe(Fields& fields) override;

    /// Back to hidden and empty, with nothing attached and nothing pending.
    void Reset();
    /// Gives the cell its side and its resting place, and puts it there.
    void Place(Ref<SceneObject> layer, Vec2 localPosition, float size);
    /// Puts it at its resting place in one of the board's layers, from wherever a tutorial has lifted it.
    void MoveTo(Ref<SceneObject> layer);
    void CellShowAni();

    // ---- Coins

    /// The coin appears after a second, and `delay` more for each cell before this one in its word.
    void ShowCoin(float delay);
    void SetBeeCoin(bool show);

    // ---- Revealing. The board counts the cell as shown at once; the look follows.

    /// Letter `count` of the word preview flies here, and the box turns over under it.
    void AnswerAnimate(int count);
    /// A spark flies here from `from`, and the box turns over to show the letter.
    void ShowHint(Ref<SceneObject> from, HintType type);
    void ShowText();
    void HideText();
    /// Pops the coloured tile in.
    void ShowColor();
    /// The tile and the letter of a cell that was found in an earlier sitting, without animation.
    void ShowColorProgress();
    void SetUnFinished();

    // ---- Drawing the eye

    /// Its word was swiped again.
    void CellPunch(bool isHorizontal);
    /// Its word is the last one left.
    void DoSliderAnim();
    /// The level is won: the cell hops after `delay`.
    void Cheer(float delay);

    // ---- The choose-a-letter hint

    void EnterSpecificStatus();
    void ExitSpecificHintStatus();
    void ActiveSpecificEffect(bool active);
    /// A tap: picks the cell for that hint, or else looks up the found words that run through it.
    void SpecificClick();

    std::string letter;
    /// A coin waits here, and flies off when the letter lands.
    bool isCoin = false;
    /// A bee's coin waits here, likewise.
    bool showBeeCoin = false;
    /// Stores the coins that wait here, with their record, in the frame in which the board takes the cell as shown and
    /// saves it so. The counters leave them out until they fly off.
    void BankCoins();
    bool isSpecificStatus = false;
    /// It was shown already when a word revealed it again: a crossing letter, which only nods.
    bool cellShowScale = false;
    /// Its next reveal turns the box over. A reveal that did, or a board laid out from saved progress, clears it.
    bool doCellAnswerAnim = true;
    HintType hintType = HintType::None;  ///< how a hint last revealed it
    int cellIndex = 0;                   ///< its position in the word that made it
    int lineIndex = 0;                   ///< that word's position on the board
    int row = 0;
    int col = 0;
    float cellSize = 0;
    Vec2 originCellLocalPosition;
    Tween cellPunchTween;
    Ref<PreCell> preCell;
    Ref<Text> letterText;
    Ref<Image> image;          ///< the empty box
    Ref<SceneObject> cubeObj;  ///< the box being turned over, while it turns

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    using Pool = ObjectPool::Pool ObjectPool::*;

    /// What the cell holds from that pool, taken now if need be.
    SceneObject& Attach(Pool pool, Ref<SceneObject> parent);
    Ref<SceneObject> Attached(Pool pool) const;
    void Detach(Pool pool);
    SceneObject& AttachTile();
    void BeginReveal();
    Routine FlyLetter(Vec2 from, float fontSize, float seconds);
    Routine FlyHint(Vec2 from, HintType type);
    void Land();
    void TurnOver();
    /// The letter and the tile come back from the box, and the box goes back to its pool.
    void PutCubeAway();
    Routine FinishReveal();
    void CollectCoins();
    Routine GetCoin();
    int BankedCoins() const;
    /// Coins stored and not yet flown off are shown at once when the cell goes.
    void ShowBankedCoins();
    void LookUpWords();
    void PassLevelShake();

    /// `body` is scaled from the reference size to the cell's. Pictures go `under` the letter, and effects `over` it.
    Ref<SceneObject> body, under, over, beeCoin;
    Ref<CanvasGroup> canvasGroup;
    Curve showCurve, letterFlyCurve;
    std::vector<std::pair<Pool, Ref<SceneObject>>> attached;
    /// Stored by `BankCoins`, and not yet shown flying off.
    bool wordCoinBanked = false, beeCoinBanked = false;
    /// The letters and the hints' carriers on their way here.
    std::vector<Ref<SceneObject>> travellers;
    RoutineHandle finishing;
    /// The letter is written, or on its way.
    bool lettered = false;
    bool revealBegun = false;
    bool hasShowDownEffect = false;
};

}  // namespace pemmle

// One tile: its looks, its answer to a finger, and its moves on the board and into the slot bar.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/tile/board/pos_data.h"

namespace pemmle {

class Animator;
class Button;
class CanvasGroup;
class Image;
class UITileGame;

class BaseBlock : public Component {
public:
    static constexpr float recallScale = 0.8f;
    /// The gap between two slots of the bar.
    static constexpr float selectedInterval = 8;
    static constexpr float kFlipTime = 0.30833334f;
    static constexpr Vec2 kNormalSize{140, 148};
    static constexpr Vec2 kMahjongSize{128.8f, 142};
    /// Of the play mode; the builder sets it.
    static inline Vec2 blockSize = kNormalSize;

    void Describe(Fields& fields) override;
    void Init(UITileGame& page, const CreateData& record, float scale);

    /// Nothing lies on it, and it has not been taken.
    bool IsActive() const { return posData.presets.empty() && !selected; }
    void OnTap();

    // ---- Looks

    void SetLocalScale(float scale);
    /// Gives the tile another face.
    void SetCard(int face);
    /// Whether the tile catches the pointer.
    void SetImgRaycastTarget(bool catches);
    /// The mahjong look, in which covered tiles are not gray.
    void SetBG2();
    /// Gray when covered, and otherwise not.
    void ShowGrayMask(bool animate);
    void HideGrayMask();
    /// Grays a tile of the bar, covered or not, when the level is lost. The next `ShowGrayMask` undoes it.
    void FailedShowGrayMask();
    /// Takes the gray off at once, for a tile that the magnet lifts.
    void ShowProp3Effect();
    void Highlight(bool on);
    void ShowEdgeEffect();
    void HideEdgeEffect();

    // ---- Turning over, in the flip mode

    void ShowIcon();
    void ShowIconNoAnimation();
    void HideIcon(bool animate);
    /// Only the turning, which takes `kFlipTime`: `iconIsShow` stays as it is.
    void Turn(bool faceUp);
    /// Lets the face show faintly through the back, until the tile is next turned up.
    void PropShowIcon();
    bool IsPropShow() const { return isPropShow; }
    /// The same look for debugging, which is not saved.
    void TestShowIcon();
    void TestHideIcon();

    // ---- Coming and going

    /// Falls to its place from far above.
    void DoDropAnimation(float delay);
    /// Leaves the page's list, the builder's records and the cover relation, but stays on screen.
    void LeaveBoard();
    void RemoveCreateBlocks();
    /// At once, or after shrinking away.
    void Destroy(bool immediately);
    /// Flies from the bar to a spot of the board.
    void ReturnBoard(const BoardSpot& spot, float scale);
    /// Flies to a position in its parent and takes on a scale. `arrived` is dropped if another move takes over.
    void GlideTo(Vec2 position, float scale, Action<> arrived = {});
    /// Jumps to the end of whatever move it is making.
    void FinishMoving();

    // ---- The slot bar. Slots count from 1.

    Vec2 GetBlockInSelectedPos(int slot) const;
    /// Starts the flight, or redirects it. Answers how long a whole flight from here takes.
    float MoveToSelectArea(int slot);
    /// Slides along the bar.
    void MoveInSelectArea(int slot);
    bool IsFlyingToSelectArea() const { return flying; }
    /// Lands at once.
    void ClearMoveToSelectAreaPeriod();

    PosData posData;
    CardData cardData;
    /// In the bar, or on its way there.
    bool selected = false;
    /// Turned up by the player.
    bool iconIsShow = false;
    /// Moves the tile towards its equals in the bar.
    float groupOffset = 0;
    Ref<Button> baseBlockBtn;

private:
    void OnPointDown();
    void OnPointUp();
    void SetPropShow(bool value);
    void SetSides(float faceAlpha, float backAlpha);
    void ShowSide(bool faceUp);
    void AfterMoveToSelectArea();

    Ref<UITileGame> uiTileGame;
    Ref<Image> img, img_back, img_back2, img_mask, img_baseBlock, img_bg2;
    Ref<SceneObject> baseBlockObj, edgeEffectObj;
    Ref<Animator> majiangSelectAnim;
    Ref<CanvasGroup> hitGroup;

    Tween moveToSelectAreaPeriod, moveSequence, maskFade, pressScale;
    RoutineHandle turning;
    float flightTimeLeft = 0;
    int oriSibling = 0;
    bool flying = false;
    bool isPointDown = false;
    bool isPropShow = false;
};

/// The component of the tile's template.
class NormalBlock final : public BaseBlock {};

}  // namespace pemmle

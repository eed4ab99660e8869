// The play page, "UITileGameMain". It holds a level together: the builder lays the tiles out, a rule plays them and
// the props change them, all through the lists here, and the page saves the level after every change.
#pragma once

#include <memory>
#include <vector>

#include "framework/utils/date_time.h"
#include "game/tile/board/pos_data.h"
#include "ui/pages/page_base.h"

namespace pemmle {

class BlockCreate;
class Button;
class MoveRoot;
class PropRoot;
class Text;
class TileGameRuleBase;
class TimerComponent;
struct Layout;

class UITileGame : public PageBase {
public:
    /// How many tiles the bar holds, and how many equal ones clear.
    static constexpr int failedNum = 7;
    static constexpr int eliminateCount = 3;

    /// What the layout says about sizes and motion. Times are seconds.
    struct Tuning {
        float distance_m = 0;  ///< kept free on each side of the board
        float maxScale = 1;
        float noBannerBoardMoveDownY = 0;
        /// The part of a tile's flight after which the others in the bar make room.
        float delayMoveSelectedTime = 0;
        float jumpCurveValue = 0.2f;
        Curve moveForwardCurve, moveBackwardCurve;
        float blockDropTime = 0;
        float darkToLightDelayTime = 0;
        float darkXDelayTime = 0;
        float darkZDelayTime = 0;
        Curve lightDropCurve, darkDropCurve;
        float shuffleStart = 0;

        void Describe(Fields& fields);
    };

    UITileGame();
    ~UITileGame() override;
    void Describe(Fields& fields) override;

    /// The index of the level being played, from 1.
    int Level() const { return level; }
    /// Null when the level is played by another rule.
    template <class Rule>
    Rule* RuleAs() const {
        return dynamic_cast<Rule*>(rule.get());
    }

    // ---- The course of a level

    void BlockTap(BaseBlock& block);
    void CheckFailure();
    /// Stores the win, in the frame of the move that decides it. Only the first end of a try counts.
    void StoreWin();
    /// These start the end of the try: the win is stored first if need be, and then shown. Only the first end of a try
    /// counts.
    void LevelSuccess();
    bool HasWon() const { return outcome == Outcome::Won; }
    bool IsWinShown() const { return isWinShown; }
    void LevelFailed();
    /// Another try, which the slot-full page has been paid for.
    void Replay();
    void AddPlayonTime();

    /// Does nothing once the level is won.
    void SaveArchive();
    void ClearArchive();
    /// Adds the time since play began or went on, and answers the total; 0 while the level is paused.
    float SavePlayTime();
    /// Play time counts from this moment.
    void ResetPlayBeginTime();

    // ---- Tiles

    const Asset<Sprite>& GetBlockIconSprite(int face) const { return itemSprites.at(face); }
    int FaceCount() const { return static_cast<int>(itemSprites.size()); }
    int GetRecallAreaBlockNum() const;
    /// Refreshes the gray of the tiles on the board and in the recall area.
    void SetBlockMask();
    /// Slides the tiles that rest in the bar to their slots.
    void RefreshBlocksPosInSelectArea();
    /// Redirects the tiles that are still flying, from that position of the bar on.
    void RefreshBlocksPosToSelectArea(int firstIndex = 0);

    // ---- Effects

    void CreateEliminateEffect(Vec2 worldPosition);
    void CreateFlipEffect(bool isPositive, const Asset<Sprite>& face, SceneObject& tile);
    /// A score that flies to the flip mode's step counter, and that counter's answer to it.
    void CreateAddScore(Vec2 worldPosition, Action<> arrived);
    void PlayRemainingTextAnim();

    BlockList blocks;
    /// The tiles that count as being in the bar.
    BlockList displaySelectBlocks;
    /// The tiles that take up a slot on screen: those, and the groups that are about to clear.
    BlockList animationBlocks;
    RecallArea useProp1Blocks;
    /// The level has been declared lost.
    bool failed = false;

    std::unique_ptr<BlockCreate> createBlock;
    std::unique_ptr<TileGameRuleBase> rule;

    Tuning tuning;
    /// In the space of `showRoot`, the parent of the tiles on the board.
    Vec2 boardCenterPos;
    Ref<SceneObject> showRoot;
    Ref<MoveRoot> moveRoot;
    Ref<PropRoot> propRoot;
    Ref<TimerComponent> timerComponent;
    Ref<SceneObject> timerMask;
    Ref<Text> flipRemainingStep;
    Ref<Button> GMShowCardBtn;

protected:
    void OnBeginOpen(bool isBack) override;
    void OnOpened(bool isBack) override;
    void OnCoverPageRemove(const std::string& pageName) override;
    void OnBeginClose() override;
    void OnClosed() override;
    void Update() override;
    double StillFor() const override;
    void OnPause(bool paused) override;

private:
    enum class Outcome { Open, Won, Lost };

    void CreateRule();
    void BuildLevel(bool isBack);
    void OnClickGoBack();
    void Continue();
    void TestSuccess();
    float PlayTime() const;

    std::vector<Asset<Sprite>> itemSprites;
    Asset<Layout> go_effect_stars, go_effect_flip, go_effect_addScore;
    Ref<Text> levelText;
    Ref<SceneObject> GMBtn;

    int level = 0;
    Outcome outcome = Outcome::Open;
    bool isWinShown = false;
    /// The play-ons taken since the page opened.
    int replayCount = 0;
    bool needSavePlayTime = true;
    UtcTime playBeginTime, pauseTime;
};

}  // namespace pemmle

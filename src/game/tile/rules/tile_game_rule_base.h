// What the play page asks of the rule of a level, and the steps that all rules share.
#pragma once

#include <limits>

#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/scene/routine.h"
#include "framework/utils/x_utils.h"
#include "game/tile/board/pos_data.h"
#include "game/tile/pages/tile_page_params.h"

namespace pemmle {

class Button;
class UITileGame;

/// A rule is made each time the page opens. Its routines run on the page, and end with it.
class TileGameRuleBase : public Tracked {
public:
    explicit TileGameRuleBase(UITileGame& page) : uiTileGame(page) {}

    /// Before the board is built, and after.
    virtual void OnBeginOpen(bool /*isBack*/) {}
    virtual void Init(bool /*isNewLevel*/) { TryShowGuide(); }
    virtual void Update() {}
    /// Real seconds until `Update` next has work; for ever in a rule that does nothing there.
    virtual double StillFor() const { return std::numeric_limits<double>::infinity(); }
    virtual void OnClose() {}

    /// Whether a free tile may be tapped now.
    virtual bool CheckOnTap() const { return true; }
    virtual void BlockTap(BaseBlock& block) = 0;
    /// True, once, when the level has just been lost.
    virtual bool CheckFailure() { return false; }
    /// Offers to leave the level.
    virtual void OnClickGoBack();

    /// Stores the win in the frame of the move that decides it: the pass, what it pays and the heart held back.
    virtual void StoreWin();
    /// These lead to the pages that end a level. The success page only shows what `StoreWin` stored.
    virtual Routine LevelSuccess();
    virtual Routine LevelFailed(UITileSlotFullParam param);
    /// Another try after a loss.
    virtual void Replay() {}
    /// Opens the page of the loss again, for a player who closed it to look at the board.
    void ShowLossAgain();

    /// The rule's own part of the save.
    virtual void SaveArchive() {}
    virtual void ClearArchive() {}

    virtual float GetRecallBlockScale() const;

    /// The board's records of both tiles, as the restore prop puts them back; none when either tile has no record.
    static std::vector<CreateData> RecordsOfPair(const std::vector<CreateData>& board, const BlockList& pair);

    /// Drops the selection of a pairs game, and its highlight.
    void ClearSelection();

    /// The records of the last pair that the player removed, for the restore prop.
    std::vector<CreateData> createDatas;
    /// The tile that waits for its partner.
    Ref<BaseBlock> selectedBlock;

private:
    /// What the page of the last loss was opened with.
    UITileSlotFullParam lossPage;

protected:
    virtual void TryShowGuide() {}
    /// What this win pays: the level's reward, unless it has been passed before.
    virtual std::vector<PropLocalData> GetLevelReward();
    std::vector<PropLocalData> GetLevelTotalReward() const;

    bool IsFirstLevel() const;
    /// A heart is held back while the newest level of a pairs game is played, so that killing the game costs it.
    static void PledgeHeart();
    static void DropHeartPledge();

    /// Records the pass, and stores and reports its rewards, in the frame of the win, so that a close after it loses
    /// nothing.
    void SettleLevel(std::vector<PropLocalData> rewards);
    /// Shows the advert that was due at the win, and opens the success page with the rewards stored already.
    Routine FinishLevel();
    /// A moment to take in the end, during which nothing can be touched.
    static Routine HoldStill();
    /// Forgets the saved try, and reports a new one.
    void BeginNewTry();
    /// Throws all tiles away and lays the board out again.
    void DealAnew(bool needDropAnimation);

    /// Takes the selected tile and its partner off the board, and remembers them for the restore prop.
    BlockList TakePair(BaseBlock& partner);
    /// Removes a tile with its sparkle.
    void ClearBlock(BaseBlock& block);
    /// Shows the page's second debug button, in debug mode.
    void OfferDebugAction(Action<> action);

    UITileGame& uiTileGame;

private:
    /// Whether an interstitial was due when the level was settled.
    bool interDue = false;
    /// What the settled win paid, for the success page.
    std::vector<PropLocalData> settledRewards;
};

}  // namespace pemmle

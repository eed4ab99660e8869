// What a won level pays: the tournament's stars, the score, the coins for extra words and the chest at the end of a
// subworld. The numbers are worked out and stored once, in the frame of the level's last word, seconds before the win
// panel opens; the move-out, the panel and its coin flights only show them.
#pragma once

namespace pemmle {

class ExtraWordComponent;

/// What is known of the level that was won, while `LevelData` already points at the next.
struct WonLevel {
    bool newest = false;       ///< it was the player's newest level: only such a win pays
    bool subworldEnd = false;  ///< it was the last level of its subworld
    bool tournament = false;   ///< it was played in the tournament's scene

    bool HasChest() const { return newest && subworldEnd; }
};

/// The counts a win is settled from, as they stand at the last word.
struct WinTally {
    int levelStars = 0;         ///< tournament stars collected in the level
    int levelScore = 0;         ///< the level's running score
    int scoreBefore = 0;        ///< the all-time score without it
    int extraWordCoins = 0;     ///< owed for the level's extra words
    int unlockedLevel = 0;      ///< the unlocked level's index in its subworld: 0 once a subworld is finished
    int levelCount = 1;         ///< of the subworld just played
    bool videoAllowed = false;  ///< a rewarded video may double a chest
};

struct WinSettlement {
    int stars = 0;       ///< added to the tournament's total
    int bonusCoins = 0;  ///< for extra words, shown flying while the panel celebrates
    int scoreBefore = 0;
    int scoreAfter = 0;
    int levelsPassed = 0;  ///< of the subworld just played, the level won included
    int levelCount = 1;
    int chestCoins = 0;  ///< shown flying on the tap that claims the chest; a video adds as many again
    bool offersVideo = false;

    bool HasChest() const { return chestCoins > 0; }
};

/// Reads the counts once `LevelData` has moved on from the level won, while the loaded subworld is still its own.
WinTally TallyWin(const ExtraWordComponent* extraWords);
WinSettlement SettleWin(const WonLevel& won, const WinTally& tally);

/// Stores the settlement in one frame: the score, the tournament's stars, the race's count of levels, and the coins
/// for the extra words and the chest, which the counters leave out until the panel's flights land. The level's extra
/// words are forgotten once paid for, and its tournament stars after any win.
void BankWin(const WonLevel& won, const WinSettlement& settlement, ExtraWordComponent* extraWords);

/// The last level win banked, for the panel that shows it.
inline WinSettlement settledWin;

}  // namespace pemmle

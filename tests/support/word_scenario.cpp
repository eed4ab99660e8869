// The set-ups and steps of scenario.h that know the word game.
#include "support/scenario.h"

namespace pemmle {

namespace {

constexpr int kSubWorldsInWorld = 5;
constexpr int kLevelsInSubWorld = 18;
constexpr int kLevelsInFirstSubWorld = 12;

constexpr const char* kTutorialsSeen[] = {
    "noviceguidance_firstlevel",         "noviceguidance_shuffleandhint", "noviceguidance_removeads",
    "noviceguidance_challengeword",      "noviceguidance_newsubworld",    "noviceguidance_specifichint",
    "NoviceGuidance_MultiHint",          "noviceguidance_beereward",      "noviceguidance_bonus",
    "NoviceGuidance_BonusDisableLength", "NoviceGuidance_ReduceMoves",    "Unlock_ExtraWord",
    "PlayerMapDailyGuidIsShowed",        "weekrank_guide_collect_star",   "weekrank_guide_windlg_enter",
};

/// Long enough for the next pop-up in line to have opened.
constexpr double kQuietSeconds = 1;
/// The pan fades in, and the buttons beside it answer only then.
constexpr double kLevelEntranceSeconds = 2.2;

/// Runs until `isReady` has held for a while with no window open, closing those that come up.
void Settle(RunningGame& game, const std::string& what, double quietSeconds, const std::function<bool()>& isReady) {
    game.WaitUntil(what, [&] {
        if (!game.Windows().empty()) {
            game.Wait(kQuietSeconds);
            if (!game.Windows().empty()) game.Back();
            return false;
        }
        if (!isReady()) return false;
        game.Wait(quietSeconds);
        return game.Windows().empty() && isReady();
    });
}

}  // namespace

LaunchSetup AtLevel(int level) {
    // Counted as if the first subworld were as long as the others.
    int padded = level - 1 + (level > kLevelsInFirstSubWorld ? kLevelsInSubWorld - kLevelsInFirstSubWorld : 0);
    int subWorlds = padded / kLevelsInSubWorld;

    LaunchSetup setup = NewPlayer().With("PrivacyPolicyShown", 1);
    for (std::string prefix : {"current_", "unlocked_", "new_unlocked_"}) {
        setup.prefs[prefix + "world"] = subWorlds / kSubWorldsInWorld;
        setup.prefs[prefix + "sub_world"] = subWorlds % kSubWorldsInWorld;
        setup.prefs[prefix + "level"] = padded % kLevelsInSubWorld;
    }
    // Their first start drew these.
    setup.prefs["weekrank_user_name"] = "Zed";
    setup.prefs["weekrank_user_head"] = 0;
    for (const char* key : kTutorialsSeen) setup.prefs[key] = 1;
    setup.prefs["TileGameGuideClickEntrance"] = 0;
    return setup;
}

void RunningGame::WaitForHome() {
    WaitForScene("Login");
    Settle(*this, "a quiet home screen", kQuietSeconds, [&] { return HasButton("Canvas/PlayButton"); });
}

void RunningGame::WaitForLevel() {
    Settle(*this, "a level", kLevelEntranceSeconds,
           [&] { return !State().value("letters", nlohmann::json()).empty(); });
}

void RunningGame::EnterLevel() {
    WaitUntil("the game to start", [&] { return !Scene().empty() && Scene() != "Init"; });
    if (Scene() == "Login") {
        WaitForHome();
        Tap("Canvas/PlayButton");
    }
    WaitForLevel();
}

void RunningGame::WinLevel() {
    if (HasButton("CloseAdvert")) Tap("CloseAdvert");
    Solve();
    WaitUntil("the win panel", [&] { return HasButton("ClaimButton") || HasButton("NextBtn"); });
}

void RunningGame::GoOn() {
    bool hasChest = HasButton("VideoButton") || HasText("x25") || HasText("x50");
    Tap(HasButton("ClaimButton") ? "ClaimButton" : "NextBtn");
    if (hasChest) WaitForWindow("MapDialog.prefab");
    WaitForLevel();  // closing the map leads to the next level
}

void RunningGame::ExpectToWaitForTheRocketsTutorial(const std::string& window, const std::string& what,
                                                    const std::function<void()>& meanwhile) {
    bool first = false;
    WaitUntil("the rocket's window", [&] {
        if (meanwhile) meanwhile();
        first |= HasWindow(window);
        return HasText("The rocket is yours") && HasButton("OK");
    });
    EXPECT_FALSE(first) << what << " came ahead of the level's tutorial";
    Tap("OK");
    WaitForText("Try it");
    Wait(1);
    EXPECT_FALSE(HasWindow(window)) << what << " lies over the rocket's board";
    Tap("Try it");
    WaitForWindow(window);
}

int RunningGame::Coins() {
    nlohmann::json prefs = Prefs();
    return prefs.value("CTUcoins", prefs.value("coins", 0));
}

}  // namespace pemmle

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

namespace {

constexpr double kOneFrame = 1.0 / 30;

/// What the coin counter on screen shows.
int ShownCoins(RunningGame& game) {
    const std::string line = game.Send("tree RubyBalance/AniPack/Balance")["tree"].at(0);
    const auto quote = line.find('\'');
    std::string digits = line.substr(quote + 1, line.rfind('\'') - quote - 1);
    std::erase(digits, ',');
    return std::stoi(digits);
}

/// The middle of the box that a line of `tree` gives as `[left,top widthxheight]`.
std::pair<int, int> MiddleOf(const std::string& line) {
    int left = 0, top = 0, width = 0, height = 0;
    std::sscanf(line.c_str() + line.find('['), "[%d,%d %dx%d]", &left, &top, &width, &height);
    return {left + width / 2, top + height / 2};
}

struct Flight {
    int coins = 0;          ///< in the air
    bool arriving = false;  ///< one of them is over the counter's coin
};

/// The coins that fly above every window to the counter, whose coin's middle is `target`.
Flight FlyingCoins(RunningGame& game, std::pair<int, int> target) {
    constexpr int kNear = 12;  // pixels
    Flight flight;
    const nlohmann::json layer = game.Send("tree DefaultUI/TopBar");
    for (const std::string line : layer["tree"]) {
        if (line.find("(inactive)") != std::string::npos) continue;
        if (line.starts_with("  singlecoinFly ") || line.starts_with("  coinFly ") || line.starts_with("  Coin ")) {
            ++flight.coins;
        }
        // The picture of each kind of coin.
        if (line.find(" Face [") == std::string::npos && !line.starts_with("  Coin ")) continue;
        const auto [x, y] = MiddleOf(line);
        if (std::abs(x - target.first) <= kNear && std::abs(y - target.second) <= kNear) flight.arriving = true;
    }
    return flight;
}

}  // namespace

void RunningGame::ExpectTheCoinCounterToFollowItsCoins() {
    const int from = ShownCoins(*this);
    const auto target = MiddleOf(Send("tree RubyBalance/AniPack/Coin")["tree"].at(0));
    int flownBefore = 0, mostFlying = 0;
    bool anyLanded = false;
    WaitUntil("the coins to land and the counter to count them", [&] {
        const Flight flight = FlyingCoins(*this, target);
        const int shown = ShownCoins(*this), stored = Coins();
        anyLanded = anyLanded || flight.arriving || flight.coins < flownBefore;
        mostFlying = std::max(mostFlying, flight.coins);
        flownBefore = flight.coins;
        if (!anyLanded) EXPECT_EQ(shown, from) << "counted before any coin has reached it";
        if (flight.coins > 0) {
            EXPECT_LT(shown, stored) << "the whole sum is shown with " << flight.coins << " coins in the air";
        }
        EXPECT_LE(shown, stored);
        Wait(kOneFrame);
        return mostFlying > 0 && flight.coins == 0 && shown == stored;
    });
}

int RunningGame::Coins() {
    nlohmann::json prefs = Prefs();
    return prefs.value("CTUcoins", prefs.value("coins", 0));
}

}  // namespace pemmle

// Scenario tests play the real game through pemmle-drive, one process for each launch.
//
//     auto game = Launch(NewPlayer().With("music", 0));
//     game.Tap("Play");
//     game.WaitForText("Level 1");
//
// A step that cannot be done ends the test, and an exception in the game's log fails it. A failed test prints what was
// on the screen.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pemmle {

class DriverProcess;
class SharedServer;

struct LaunchSetup {
    /// Stores a preference before the first launch.
    LaunchSetup With(const std::string& key, nlohmann::json value) const;
    LaunchSetup WithCoins(int coins) const { return With("coins", coins).With("new_curreny", coins); }
    /// Overrides a setting, named by its dotted path.
    LaunchSetup WithSetting(const std::string& key, nlohmann::json value) const;
    LaunchSetup WithSeed(int value) const;
    /// Such as "2024-03-05T12:00:00Z".
    LaunchSetup At(std::string time) const;
    /// The device's time zone, such as "Pacific/Kiritimati"; UTC unless chosen.
    LaunchSetup InZone(std::string zone) const;
    LaunchSetup WithSize(int width, int height) const;
    /// Plays with that server, and knows its token.
    LaunchSetup WithServer(const SharedServer& server) const;
    LaunchSetup Debug() const { return WithOption("--debug"); }
    LaunchSetup Offline() const { return WithOption("--offline"); }
    /// Any other argument for the driver.
    LaunchSetup WithOption(std::string option) const;

    nlohmann::json prefs = nlohmann::json::object();
    nlohmann::json settings = nlohmann::json::object();
    int seed = 1;
    std::string now = "2024-03-05T12:00:00Z";
    std::string zone = "UTC";
    std::vector<std::string> options;
};

inline LaunchSetup NewPlayer() {
    return {};
}

/// A player who has passed every level before this one and has seen the word game's tutorials. They start at home.
LaunchSetup AtLevel(int level);

class RunningGame {
public:
    /// Game seconds after which waiting for something fails the test.
    static constexpr double kPatience = 30;

    explicit RunningGame(LaunchSetup setup);
    RunningGame(RunningGame&&) noexcept;
    ~RunningGame();

    /// Any command of the driver. `Send` throws unless the answer is ok; `Try` leaves that to the caller.
    nlohmann::json Send(const std::string& command);
    nlohmann::json Try(const std::string& command);

    // ---- Playing

    /// Waits until a button with that text, or whose path ends so, can be reached, and taps it.
    void Tap(const std::string& name);
    /// Window pixels from the top left corner.
    void Tap(int x, int y);
    void Drag(const std::vector<std::pair<int, int>>& points);
    void Swipe(const std::string& word) { Send("swipe " + word); }
    void Solve() { Send("solve"); }
    void Back() { Send("key back"); }
    void Type(const std::string& text) { Send("type " + text); }
    void JumpClock(std::chrono::seconds by);
    void SetFocus(bool on) { Send(on ? "focus on" : "focus off"); }
    void SetNetwork(bool on) { Send(on ? "network on" : "network off"); }

    // ---- The word game

    /// Waits for the home screen, and closes the pop-ups that greet the player there.
    void WaitForHome();
    /// Waits until a level takes swipes.
    void WaitForLevel();
    /// From the start or from home, into the newest level.
    void EnterLevel();
    /// Finds the remaining words, and waits for the win panel's button.
    void WinLevel();
    /// From the win panel into the next level, by way of the chest and the map at the end of a subworld.
    void GoOn();
    /// From a level's start, where the rocket's tutorial opens: holds that `window`, which the start also brings, waits
    /// until the rocket's window and its board are done rather than coming first or over the board. `meanwhile` runs
    /// at each frame of the wait, to close what stands between the start and the tutorial.
    void ExpectToWaitForTheRocketsTutorial(const std::string& window, const std::string& what,
                                           const std::function<void()>& meanwhile = {});
    /// The stored balance, which the display may still be counting up to.
    int Coins();
    /// Runs while coins fly to the coin counter, which is to count them in only as they land: it holds its number
    /// until the first has landed, stays short of the stored balance while any is in the air, and then reaches it.
    void ExpectTheCoinCounterToFollowItsCoins();

    // ---- Waiting

    void Wait(double seconds);
    /// `what` names the condition when it does not come about.
    void WaitUntil(const std::string& what, const std::function<bool()>& isSo, double patience = kPatience);
    void WaitForScene(const std::string& name);
    void WaitForWindow(const std::string& name);
    void WaitForWindowToClose(const std::string& name);
    void WaitForPage(const std::string& name);
    void WaitForButton(const std::string& name);
    void WaitForText(const std::string& part);

    // ---- Looking

    nlohmann::json State() { return Send("state"); }
    std::string Scene() { return State()["scene"]; }
    std::vector<std::string> Windows() { return State()["windows"]; }
    std::vector<std::string> Pages() { return State()["pages"]; }
    std::vector<std::string> Texts() { return State()["texts"]; }
    bool HasWindow(const std::string& name);
    bool HasButton(const std::string& name) { return Try("find " + name)["ok"]; }
    /// Whether a visible text contains `part`. A hyphen in `part` stands for either sign of one.
    bool HasText(const std::string& part);
    nlohmann::json Prefs() { return Send("prefs")["prefs"]; }
    /// What the rules know of the word level on screen: the `board` of `state`, null when there is none.
    nlohmann::json Board() { return State()["board"]; }
    /// The board's found words, in board order.
    std::vector<std::string> FoundWords();
    /// How many of the board's cells are shown.
    int ShownCells();
    void Shot(const std::filesystem::path& file) { Send("shot " + file.string()); }

    /// The lists of the driver's `log`, gathered over all launches since the last `ClearLog`.
    nlohmann::json Log();
    std::vector<std::string> Sounds() { return Log()["sounds"]; }
    /// The requests whose path contains `part`.
    std::vector<nlohmann::json> Requests(const std::string& part = "");
    /// The `params` of each event of that name.
    std::vector<nlohmann::json> Events(const std::string& name);
    void ClearLog();
    /// The exceptions logged so far, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();

    // ---- Leaving and coming back

    /// As a player would.
    void Quit();
    /// Without warning, between two frames.
    void Kill();
    /// Quits if need be, and launches again on the same data, `away` after the game was left.
    void Relaunch(std::chrono::seconds away = {});
    std::filesystem::path DataFolder() const { return *folder / "data"; }
    /// Another install, launched on a copy of this one's data folder as a player who copies it would. This game has to
    /// be left first.
    RunningGame LaunchCopy() const;
    /// The lines of the data folder's log that contain `part`, as they were written, which a release writes too.
    std::vector<std::string> LogLines(const std::string& part = "") const;

private:
    RunningGame(LaunchSetup setup, const std::filesystem::path& dataToCopy);
    void Start(const nlohmann::json& prefs);
    void NoteLastState();
    void Finish();
    void PrintLastState() const;

    LaunchSetup setup;
    std::unique_ptr<TempFolder> folder;  ///< null once moved from; removed after the driver has ended
    std::unique_ptr<DriverProcess> driver;
    nlohmann::json log;
    nlohmann::json lastState;
};

/// Starts the game in a data folder of its own. No frame has run yet.
inline RunningGame Launch(LaunchSetup setup = {}) {
    return RunningGame(std::move(setup));
}

}  // namespace pemmle

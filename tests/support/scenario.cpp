/*
 * Plays the game in a separate driver process, one line for each command and one JSON answer back.
 * A launch setup becomes arguments and two JSON files in the game's temporary folder. Commands go
 * through Try, or through Send, which throws when the answer is not ok. Waiting is polling: test,
 * let a little game time pass, test again. The driver's log is gathered into one that outlasts the
 * process, and leaving notes the last state and the clock, so that a relaunch carries on from
 * there. The destructor runs Finish, which turns logged exceptions into test failures.
 */
#include "support/scenario.h"

#include <fmt/format.h>

#include <deque>
#include <fstream>
#include <iostream>

#include "support/driver_process.h"
#include "support/shared_server.h"

namespace pemmle {
namespace {

using nlohmann::json;

constexpr double kPollSeconds = 0.2;
constexpr std::size_t kErrorLinesShown = 30;
// Lies beside the data folder, not in it, so a copied install does not take it along.
constexpr const char* kErrorFile = "stderr.txt";

// The stream is a temporary that closes at the end of its statement, so the file is complete
// before its path reaches the driver.
std::string WriteJson(const std::filesystem::path& file, const json& value) {
    std::ofstream(file) << value;
    return file;
}

bool Includes(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// Takes the setup by value and changes that copy, so one setup can serve as the base of several
// others.
template <class Change>
LaunchSetup Changed(LaunchSetup setup, Change change) {
    change(setup);
    return setup;
}

}  // namespace

LaunchSetup LaunchSetup::With(const std::string& key, json value) const {
    return Changed(*this, [&](LaunchSetup& setup) { setup.prefs[key] = std::move(value); });
}

LaunchSetup LaunchSetup::WithSetting(const std::string& key, json value) const {
    // The key "backend.token" becomes the pointer "/backend/token", and assigning through it
    // creates the objects on the way.
    std::string pointer = "/" + key;
    std::ranges::replace(pointer, '.', '/');
    return Changed(*this, [&](LaunchSetup& setup) { setup.settings[json::json_pointer(pointer)] = std::move(value); });
}

LaunchSetup LaunchSetup::WithSeed(int value) const {
    return Changed(*this, [&](LaunchSetup& setup) { setup.seed = value; });
}

LaunchSetup LaunchSetup::At(std::string time) const {
    return Changed(*this, [&](LaunchSetup& setup) { setup.now = std::move(time); });
}

LaunchSetup LaunchSetup::InZone(std::string zone) const {
    return Changed(*this, [&](LaunchSetup& setup) { setup.zone = std::move(zone); });
}

LaunchSetup LaunchSetup::WithSize(int width, int height) const {
    return WithOption(fmt::format("--size={}x{}", width, height));
}

// The setup keeps only the address and the token as strings, so the server itself has to outlive
// the game.
LaunchSetup LaunchSetup::WithServer(const SharedServer& server) const {
    return WithOption("--server=" + server.Url()).WithSetting("backend.token", server.Token());
}

LaunchSetup LaunchSetup::WithOption(std::string option) const {
    return Changed(*this, [&](LaunchSetup& setup) { setup.options.push_back(std::move(option)); });
}

// ---- Launching and leaving

RunningGame::RunningGame(LaunchSetup launchSetup)
    : setup(std::move(launchSetup)), folder(std::make_unique<TempFolder>()) {
    Start(setup.prefs);
}

// The data has to be in place before the launch. The setup's preferences are for a first launch
// only, so none are passed.
RunningGame::RunningGame(LaunchSetup launchSetup, const std::filesystem::path& dataToCopy)
    : setup(std::move(launchSetup)), folder(std::make_unique<TempFolder>()) {
    std::filesystem::copy(dataToCopy, DataFolder(), std::filesystem::copy_options::recursive);
    Start(json::object());
}

RunningGame RunningGame::LaunchCopy() const {
    if (driver) throw std::logic_error("A game that is still running cannot be copied.");
    // The time in it was noted when the game was left, so the copy starts at that moment.
    LaunchSetup copied = setup;
    copied.seed += 1000;  // a copy draws ids of its own from then on, as another device would, even after relaunches
    return RunningGame(std::move(copied), DataFolder());
}

RunningGame::RunningGame(RunningGame&&) noexcept = default;

RunningGame::~RunningGame() {
    if (!folder) return;
    try {
        Finish();
        // Comes after Finish, whose failures count too. A step that threw is not yet recorded as a
        // failure while the stack unwinds, hence the look at uncaught exceptions.
        if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) PrintLastState();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The game could not be left: " << error.what();
    }
}

// Serves first launches and relaunches alike: both JSON files are written anew, while the error
// file is appended to and so covers them all.
void RunningGame::Start(const json& prefs) {
    std::vector<std::string> arguments = setup.options;
    arguments.insert(arguments.end(), {"--data-dir", DataFolder(), "--seed", std::to_string(setup.seed), "--now",
                                       setup.now, "--prefs", WriteJson(*folder / "prefs.json", prefs), "--settings",
                                       WriteJson(*folder / "settings.json", setup.settings)});
    driver = std::make_unique<DriverProcess>(arguments, *folder / kErrorFile, nullptr, setup.zone);
}

// Needs a driver that still answers, so it runs before the process ends. A clock step of 0 moves
// nothing but answers the time, which becomes the start time of the next launch.
void RunningGame::NoteLastState() {
    Log();
    lastState = State();
    setup.now = Send("clock 0")["now"];
}

void RunningGame::Quit() {
    NoteLastState();
    // The driver leaves the member first, so the game counts as left even when it exits badly.
    EXPECT_TRUE(std::exchange(driver, nullptr)->Quit()) << "The game did not exit cleanly";
}

void RunningGame::Kill() {
    NoteLastState();
    driver.reset();
}

void RunningGame::Relaunch(std::chrono::seconds away) {
    if (driver) Quit();
    ++setup.seed;  // or the new launch would draw the same "unique" ids again
    Start(json::object());
    // The launch starts at the time noted on leaving, and only then does the clock jump. Left at
    // 12:00:00 with an hour away, it starts at 12:00:00 and jumps 3600 s to 13:00:00.
    JumpClock(away);
}

void RunningGame::Finish() {
    try {
        if (driver) Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // Still set if Quit threw before it let go of the driver. The process is then killed here, and
    // the exceptions gathered so far are still reported.
    driver.reset();
    for (const json& exception : log["exceptions"]) ADD_FAILURE() << "The game logged " << exception;
}

void RunningGame::PrintLastState() const {
    std::cout << "On the screen:\n";
    for (const auto& [key, value] : lastState.items()) {
        if (key != "ok" && !value.empty()) std::cout << "  " << key << ": " << value << '\n';
    }
    std::deque<std::string> lines;
    std::ifstream errors(*folder / kErrorFile);
    for (std::string line; std::getline(errors, line);) {
        lines.push_back(line);
        // Keeps a sliding window: of 100 lines, 71 to 100 are left.
        if (lines.size() > kErrorLinesShown) lines.pop_front();
    }
    if (!lines.empty()) std::cout << fmt::format("The game's last words:\n  {}\n", fmt::join(lines, "\n  "));
}

// ---- Playing

json RunningGame::Try(const std::string& command) {
    if (!driver) throw std::logic_error("the game is not running: " + command);
    return json::parse(driver->Exchange(command));
}

json RunningGame::Send(const std::string& command) {
    json answer = Try(command);
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.value("error", ""));
    return answer;
}

void RunningGame::Tap(const std::string& name) {
    WaitForButton(name);
    Send("tap " + name);
}

void RunningGame::Tap(int x, int y) {
    Send(fmt::format("tap {} {}", x, y));
}

void RunningGame::Drag(const std::vector<std::pair<int, int>>& points) {
    std::string command = "drag";
    for (auto [x, y] : points) command += fmt::format(" {} {}", x, y);
    Send(command);
}

void RunningGame::JumpClock(std::chrono::seconds by) {
    Send(fmt::format("clock {}", by.count()));
}

// ---- Waiting

void RunningGame::Wait(double seconds) {
    Send(fmt::format("wait {}", seconds));
}

void RunningGame::WaitUntil(const std::string& what, const std::function<bool()>& isSo, double patience) {
    // The condition is tested before the first wait and once more after the last. With a patience
    // of 0.4 it is tested at 0, 0.2 and 0.4 s, and then the wait fails.
    for (double waited = 0; !isSo(); waited += kPollSeconds) {
        if (waited >= patience) throw std::runtime_error(fmt::format("waited {} s in vain for {}", patience, what));
        Wait(kPollSeconds);
    }
}

void RunningGame::WaitForScene(const std::string& name) {
    WaitUntil("the scene " + name, [&] { return Scene() == name; });
}

void RunningGame::WaitForWindow(const std::string& name) {
    WaitUntil("the window " + name, [&] { return HasWindow(name); });
}

void RunningGame::WaitForWindowToClose(const std::string& name) {
    WaitUntil(name + " to close", [&] { return !HasWindow(name); });
}

void RunningGame::WaitForPage(const std::string& name) {
    WaitUntil("the page " + name, [&] { return Includes(Pages(), name); });
}

/// It also has to stand still, or it could slide away from under the tap. One that only pulses keeps its middle.
void RunningGame::WaitForButton(const std::string& name) {
    constexpr int kStillPixels = 4;
    json before;
    WaitUntil("the button " + name, [&] {
        json now = Try("find " + name);
        auto moved = [&](const char* axis) {
            return std::abs(now.value(axis, 0) - before.value(axis, 0)) > kStillPixels;
        };
        // The first poll cannot succeed, as it has nothing before it to compare with. A move from
        // x 100 to 103 between two polls counts as still, one from 100 to 105 does not.
        bool ready = now["ok"] == true && before["ok"] == true && !moved("x") && !moved("y");
        before = now;
        return ready;
    });
}

void RunningGame::WaitForText(const std::string& part) {
    WaitUntil("the text " + part, [&] { return HasText(part); });
}

// ---- Looking

bool RunningGame::HasWindow(const std::string& name) {
    return Includes(Windows(), name);
}

bool RunningGame::HasText(const std::string& part) {
    // Names such as "--data-dir" are shown with the hyphen sign that holds them on one line.
    auto plain = [](std::string text) {
        for (std::size_t at; (at = text.find("\u2010")) != std::string::npos;) text.replace(at, 3, "-");
        return text;
    };
    return std::ranges::any_of(Texts(),
                               [&](const std::string& text) { return plain(text).find(part) != std::string::npos; });
}

// Needs a level on the screen: value() throws on a null board, and its default serves only a board
// without a list of words.
std::vector<std::string> RunningGame::FoundWords() {
    std::vector<std::string> found;
    for (const json& word : Board().value("words", json::array())) {
        if (word["found"]) found.push_back(word["answer"]);
    }
    return found;
}

int RunningGame::ShownCells() {
    const json cells = Board().value("cells", json::array());
    return static_cast<int>(std::ranges::count_if(cells, [](const json& cell) { return cell["shown"].get<bool>(); }));
}

json RunningGame::Log() {
    if (!driver) return log;
    json news = Send("log");
    for (const auto& [key, entries] : news.items()) {
        if (!entries.is_array()) continue;
        // A list that is already there stays as it is, so new entries go behind those of earlier
        // calls and launches.
        json& list = *log.emplace(key, json::array()).first;
        list.insert(list.end(), entries.begin(), entries.end());
    }
    return log;
}

std::vector<json> RunningGame::Requests(const std::string& part) {
    std::vector<json> requests = Log()["requests"];
    std::erase_if(requests,
                  [&](const json& request) { return request.value("path", "").find(part) == std::string::npos; });
    return requests;
}

std::vector<std::string> RunningGame::LogLines(const std::string& part) const {
    std::ifstream file(DataFolder() / "pemmle.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

std::vector<json> RunningGame::Events(const std::string& name) {
    Log();
    std::vector<json> found;
    for (const json& event : log["events"]) {
        if (event.at("name") == name) found.push_back(event.at("params"));
    }
    return found;
}

void RunningGame::ClearLog() {
    // Fetches what the driver still holds, or it would turn up in the log after the clearing.
    Log();
    for (auto& [key, entries] : log.items()) {
        // Exceptions stay, since Finish has yet to report them.
        if (key != "exceptions") entries.clear();
    }
}

std::vector<std::string> RunningGame::TakeExceptions() {
    Log();
    return std::exchange(log["exceptions"], json::array());
}

}  // namespace pemmle

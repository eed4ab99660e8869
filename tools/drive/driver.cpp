// Keeps what the other files register, and has the commands that only put it together.
#include "driver.h"

#include <map>

#include "engine/core/strings.h"
#include "engine/loop.h"

namespace pemmle::Drive {
namespace {

struct Additions {
    std::map<std::string, Json (*)(const Arguments&)> commands;
    std::map<std::string, Json (*)()> stateParts;
    std::vector<bool (*)()> solvers;
    std::vector<void (*)()> launchHooks;
};

// Registration runs in the constructors of globals in many files, whose order across files is not
// fixed. A static inside the function exists from the first call, so none of them can come too
// early.
Additions& Added() {
    static Additions additions;
    return additions;
}

Json EmptyLists(std::initializer_list<const char*> keys) {
    Json lists;
    for (const char* key : keys) lists[key] = Json::array();
    return lists;
}

Json EmptyLog() {
    return EmptyLists({"sounds", "requests", "events", "links", "exceptions"});
}

Json recorded = EmptyLog();

// Of "tap Play Now" the command gets the text "Play Now" and the words "Play" and "Now". The text
// keeps the spacing between words, which the words lose.
Json RunCommand(std::string_view line) {
    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) throw std::invalid_argument("no command");
    auto command = Added().commands.find(words.front());
    if (command == Added().commands.end()) throw std::invalid_argument("unknown command: " + words.front());
    std::string text(Trim(Trim(line).substr(words.front().size())));
    words.erase(words.begin());
    return command->second({text, words});
}

const Command state("state", [](const Arguments&) { return State(); });
// Handing over the log also empties it, so an entry is answered once. The fresh log has its usual
// lists at once, and a quiet stretch shows empty lists rather than absent ones.
const Command takeLog("log", [](const Arguments&) { return std::exchange(recorded, EmptyLog()); });
const Command solve("solve", [](const Arguments&) {
    if (!Solve()) throw std::runtime_error("no level is on screen");
    return Json();
});

}  // namespace

double Arguments::Number(std::size_t index) const {
    constexpr double kLargest = 1e11;
    auto number = index < words.size() ? ParseNumber<double>(words[index]) : std::nullopt;
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused along
    // with infinity and anything from 1e11 up.
    if (!number || !(std::abs(*number) < kLargest)) throw std::invalid_argument("expected a number");
    return *number;
}

bool Arguments::OnOrOff() const {
    if (text != "on" && text != "off") throw std::invalid_argument("expected on or off");
    return text == "on";
}

Command::Command(const char* name, Json (*run)(const Arguments&)) {
    // A second command of the same name replaces the first.
    Added().commands[name] = run;
}
StatePart::StatePart(const char* key, Json (*read)()) {
    Added().stateParts[key] = read;
}
Solver::Solver(bool (*solve)()) {
    Added().solvers.push_back(solve);
}
AtLaunch::AtLaunch(void (*run)()) {
    Added().launchHooks.push_back(run);
}

void Record(const char* list, Json entry) {
    recorded[list].push_back(std::move(entry));
}

bool Solve() {
    // Stops at the first solver that returns true, so the rest are not called. With none
    // registered the answer is false.
    return std::ranges::any_of(Added().solvers, [](auto solver) { return solver(); });
}

Json State() {
    // These keys come first and in this order, and stay empty lists when nothing registers for
    // them. Other parts follow in alphabetical order.
    Json parts = EmptyLists({"scene", "windows", "pages", "texts", "buttons", "letters", "tiles"});
    for (const auto& [key, read] : Added().stateParts) parts[key] = read();
    return parts;
}

void Launch() {
    for (auto hook : Added().launchHooks) hook();
}

Json Answer(std::string_view line) {
    try {
        Json answer{{"ok", true}};
        // A command that returns a null Json adds no fields, and the answer is a bare ok.
        if (Json fields = RunCommand(line); !fields.is_null()) answer.update(fields);
        if (Loop::QuitRequested()) answer["quit"] = true;
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace pemmle::Drive

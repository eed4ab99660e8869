// pemmle-drive: the whole game with no window and a hand-stepped clock. docs/testing.md lists its commands.
#include <date/date.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "driver.h"
#include "engine/core/allocator.h"
#include "engine/core/deferred.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace pemmle::Drive {
namespace {

constexpr Vec2 kDefaultSize{540, 960};

struct DriverOptions {
    std::string prefs;
    // Optional rather than 0 by default, so that 0 can be a seed too.
    std::optional<std::uint64_t> seed;
    std::string now;
};

UtcTime StartTime(const std::string& text) {
    // Without --now the run starts at the current time.
    if (text.empty()) return Time::UtcNow();
    UtcTime time;
    std::istringstream stream(text);
    date::from_stream(stream, "%FT%TZ", time);
    if (stream.fail()) throw std::invalid_argument("--now takes a time such as 2024-03-05T12:00:00Z");
    return time;
}

void StorePrefs(const std::string& file) {
    // Malformed JSON does not throw here. It yields a discarded value, which is no object, so the
    // next line reports it.
    Json entries = Json::parse(Files::Read(file), nullptr, /*allow_exceptions=*/false);
    if (!entries.is_object()) throw std::invalid_argument(file + " is not a JSON object");
    for (const auto& [key, value] : entries.items()) {
        // Floats must be tested first, because is_number is true of them as well. So 0.5 is stored
        // as a float, 3 as an int and true as 1.
        if (value.is_number_float()) {
            Prefs::SetFloat(key, value.get<float>());
        } else if (value.is_number() || value.is_boolean()) {
            Prefs::SetInt(key, value.get<int>());
        } else {
            // Lists, objects and null are stored as their JSON text, such as "[1,2]".
            Prefs::SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    Prefs::Flush();
}

void Run(const Options& options, const DriverOptions& driver) {
    // The runs that tests and soaks make refuse what a routine or a timer stores of what a player holds.
    Deferred::Guard(true);
    // Clock, screen size and seed are set before the Application is built, so that its constructor
    // already runs under them.
    Time::UseSteppedClock(StartTime(driver.now));
    Screen::SetSize(options.size.value_or(kDefaultSize));
    if (driver.seed) Random::Seed(*driver.seed);
    Application application(options);
    if (!driver.prefs.empty()) StorePrefs(driver.prefs);
    // The hooks and the stored preferences come before Start, so the listeners hear what happens
    // during it and it finds the preferences in place.
    Launch();
    application.Start();

    for (std::string line; std::getline(std::cin, line);) {
        // One line for each command, flushed so that a program waiting for the answer gets it at
        // once. Text that is not valid UTF-8 has its bad bytes replaced; by default dump would
        // throw, outside the try in Answer, and end the run.
        std::cout << Answer(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
}

}  // namespace
}  // namespace pemmle::Drive

int main(int argc, char** argv) {
    // The game's own allocator settings, so that the memory that `stats` reports is what the game would hold.
    pemmle::Allocator::SetUp();
    try {
        pemmle::Options options;
        pemmle::Drive::DriverOptions driver;
        CLI::App parser("Plays Pemmle without a window: one command a line in, one line of JSON out.", "pemmle-drive");
        parser.add_option("--prefs", driver.prefs, "A JSON object of preferences to store first")->type_name("FILE");
        parser.add_option("--seed", driver.seed, "The same seed and commands give the same run")->type_name("N");
        parser.add_option("--now", driver.now, "The time at launch, such as 2024-03-05T12:00:00Z")->type_name("TIME");
        // A value here means that the program is to end now, with that exit code.
        if (auto exitCode = pemmle::ParseOptions(parser, options, argc, argv)) return *exitCode;

        pemmle::Drive::Run(options, driver);
    } catch (const std::exception& error) {
        // Only failures outside a command get here, such as a bad --now; Answer turns a command's
        // own into a reply. They go to the error stream, which keeps standard output to JSON
        // lines.
        std::cerr << "pemmle-drive: " << error.what() << '\n';
        return 1;
    }
}

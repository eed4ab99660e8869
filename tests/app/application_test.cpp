/*
 * Checks the way from the command line to a running application. Options are parsed first, and a
 * bad one ends the program with a code and a one-line message that names it. An Application is
 * then built from the options, and its constructor throws with the reason when the data folder,
 * the assets or the settings cannot be used. Launches that share a data folder follow one another,
 * since one copy holds it at a time. A folder that takes no writes does not stop the start but
 * leaves errors in the log.
 */
#include "app/application.h"

#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "engine/core/log_output.h"
#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "support/temp_folder.h"
#include "support/unwritable.h"

namespace pemmle {
namespace {

using testing::HasSubstr;

// Puts the program's name in front, as the parser expects it in the first place. The result is the
// exit code if the program should end, and empty if it should go on.
std::optional<int> Parse(std::vector<const char*> arguments, Options& options) {
    arguments.insert(arguments.begin(), "pemmle");
    CLI::App parser;
    return ParseOptions(parser, options, static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, AreRead) {
    Options options;
    EXPECT_FALSE(Parse({"--size", "540x960", "--server", "http://host:80/", "--offline"}, options));
    EXPECT_EQ(options.size, Vec2(540, 960));
    // The slash at the end is cut off, so that a path can be added to the address.
    EXPECT_EQ(options.server, "http://host:80");
    EXPECT_TRUE(options.offline);
    EXPECT_FALSE(options.debug);
}

TEST(Options, ABadOneIsNamedInOneLine) {
    // In turn an unknown option, a missing value, a single number, a width of zero, a width that
    // is no number and a scheme that is not supported.
    const std::vector<std::vector<const char*>> commandLines{
        {"--what"}, {"--size"}, {"--size", "540"}, {"--size", "0x960"}, {"--size", "ax9"}, {"--server", "ftp://a"}};
    for (const auto& arguments : commandLines) {
        Options options;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse(arguments, options), 2);
        const std::string message = testing::internal::GetCapturedStderr();
        // Each command line starts with the option at fault, so the message has to contain its
        // first argument.
        EXPECT_THAT(message, HasSubstr(arguments.front()));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

TEST(Options, ABadSizeIsNamedWithWhatWasGivenForTheStartFailureBox) {
    for (const char* size : {"0x0", "abc", "99999x99999", "540x"}) {
        SCOPED_TRACE(size);
        Options options;
        const char* arguments[] = {"pemmle", "--size", size};
        CLI::App parser;
        const std::optional<OptionsEnd> end = ReadOptions(parser, options, 3, arguments);
        ASSERT_TRUE(end);
        EXPECT_EQ(end->exitCode, 2);
        // The text has to stand on its own in a message box: the option, the value as given in
        // quotes, an example and the allowed range.
        EXPECT_THAT(end->problem, testing::AllOf(HasSubstr("--size"), HasSubstr(fmt::format("\"{}\"", size)),
                                                 HasSubstr("540x960"), HasSubstr("100 to 8192")));
    }
    Options options;
    // Asking for the version also ends the program, but with code 0 and no problem, so no failure
    // box may appear.
    const char* help[] = {"pemmle", "--version"};
    CLI::App parser;
    testing::internal::CaptureStdout();
    const std::optional<OptionsEnd> end = ReadOptions(parser, options, 2, help);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->exitCode, 0);
    EXPECT_EQ(end->problem, "") << "an answer is no failure";
}

TEST(Application, TakesItsOptionsAndKeepsProgressForTheNextLaunch) {
    TempFolder folder;
    Files::Write(folder / "mine.json", R"({"note": "mine"})");
    {
        // Lives in a block of its own, because the second launch cannot open the data folder until
        // this one has let it go.
        Application first({.dataDir = folder / "data", .settings = folder / "mine.json", .offline = true});
        EXPECT_EQ(Settings::GetString("note"), "mine");
        EXPECT_FALSE(Http::IsReachable());
        Prefs::SetInt("kept", 7);
    }
    Application second({.dataDir = folder / "data"});
    EXPECT_EQ(Prefs::GetInt("kept"), 7);
}

TEST(Application, SaysWhyItCannotStart) {
    TempFolder folder;
    Files::Write(folder / "bad.json", "{");
    // Stands for a running copy, but only in the top folder. The other launches use folders below
    // it and get past the lock to their own failures.
    FolderLock otherCopy(folder.Path());
    // A folder where the prefs file should be, which cannot be opened as a database.
    std::filesystem::create_directories(folder / "saved/prefs.db");
    // 2 << 20 is 2,097,152 characters, twice the limit of 1024 KiB. The JSON itself is valid, so
    // only its size can be the reason.
    Files::Write(folder / "huge.json", R"({"note": ")" + std::string(2 << 20, 'x') + R"("})");
    // Each launch is paired with a part of its message. "bad.json/data" fails because its parent
    // is a file, and /dev/zero never ends, so the limit has to hold while reading.
    const std::vector<std::pair<Options, std::string>> launches{
        {{.dataDir = folder.Path()}, "Another copy"},
        {{.dataDir = folder / "data", .assets = folder / "nowhere"}, "nowhere"},
        {{.dataDir = folder / "data", .settings = folder / "bad.json"}, "bad.json"},
        {{.dataDir = folder / "bad.json/data"}, "Cannot create"},
        {{.dataDir = folder / "saved"}, "saved/prefs.db is a folder"},
        {{.dataDir = folder / "data", .settings = folder / "huge.json"}, "huge.json is larger than the 1024 KiB"},
        {{.dataDir = folder / "data", .settings = "/dev/zero"}, "/dev/zero is larger than"},
    };
    for (const auto& launch : launches) {
        EXPECT_THAT([&] { Application application(launch.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(launch.second)));
    }
}

// The player is told once that the folder takes no writes; that the built-in server could not start because of it,
// and the online parts with it, is for the log to say.
TEST(Application, AServerLostToAFolderThatTakesNoWritesIsLogged) {
    TempFolder folder;
    { Application first({.dataDir = folder / "data", .offline = true}); }
    // Frozen only after a first launch has made the folder and its files, so the second fails at
    // writing and not at creating.
    Unwritable frozen(folder / "data");
    // Where the folder still takes writes, the test would prove nothing and is skipped.
    if (!frozen.Holds()) GTEST_SKIP() << Unwritable::kWhyNot;
    std::vector<std::string> errors;
    Tracked listener;
    // Added before the second launch, because the errors are written while its constructor runs.
    Log::Written().Add({&listener, [&](const LogEntry& entry) {
                            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
                        }});
    Application second({.dataDir = folder / "data", .offline = true});
    EXPECT_THAT(errors, testing::Contains(HasSubstr("cannot be saved")));
    EXPECT_THAT(errors, testing::Contains(HasSubstr("without its online parts")));
}

}  // namespace
}  // namespace pemmle

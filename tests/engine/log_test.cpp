/*
 * Checks who gets a log message and in what form: listeners, the log file and the terminal.
 * Listeners collect entries in local variables, stderr is captured, and the file is read back
 * after it is closed.
 */
#include <thread>

#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using LogTest = EngineTest;

TEST_F(LogTest, ListenersHearOtherThreadsOnTheNextFrameAndNeverThemselves) {
    std::vector<std::string> heard;
    Log::Written().Add({this, [&](const LogEntry& entry) {
                            heard.push_back(entry.message);
                            // Logging from inside the listener must not call it again; "echo" is
                            // missing from both lists below.
                            Log::Info("echo");
                        }});
    // The thread is joined before "main" is logged, yet "worker" is heard second, because it waits
    // for the next frame.
    std::thread([] { Log::Error("worker"); }).join();
    Log::Exception(FileError("main"));
    EXPECT_THAT(heard, ElementsAre("FileError: main"));
    Frames();
    EXPECT_THAT(heard, ElementsAre("FileError: main", "worker"));
    TakeExceptions();
}

TEST_F(LogTest, TheFileAndTheTerminalHaveNoColourTagsButListenersKeepThem) {
    TempFolder folder;
    Log::OpenFile(folder / "game.log");
    std::string heard;
    Log::Written().Add({this, [&](const LogEntry& entry) { heard = entry.message; }});
    testing::internal::CaptureStderr();
    Log::Error("<color=#FF0000>sent</color> {} <color=red>{}</color>", "BaseData", "ok");
    // With no closing bracket this is not a tag, so it must reach the file unchanged.
    Log::Info("a <color=#00FF00 with no end");
    Log::TellPlayer("<color=#F4694B>The disk is full.</color>");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "The disk is full.\n");
    EXPECT_EQ(heard, "<color=#F4694B>The disk is full.</color>");
    Log::CloseFile();

    std::vector<std::string> lines;
    for (std::string_view line : Split(Files::Read(folder / "game.log"), '\n')) {
        // Drops whatever stands before the level. A line without a bracket would make substr throw
        // and so fail the test.
        if (!line.empty()) lines.push_back(std::string(line.substr(line.find('['))));
    }
    EXPECT_THAT(lines, ElementsAre("[error] sent BaseData ok", "[info] a <color=#00FF00 with no end",
                                   "[error] The disk is full."));
}

TEST_F(LogTest, ChatterStaysOffTheTerminalAndTheFileStaysBounded) {
    TempFolder folder;
    Log::OpenFile(folder / "game.log");
    testing::internal::CaptureStderr();
    // Writes about 5,000,000 characters, well over the 2,097,152 bytes allowed below for all files
    // in the folder together. The newest line must still be in game.log.
    for (int i = 0; i < 500; ++i) Log::Error("{}", std::string(10000, 'x'));
    Log::TellPlayer("The disk is full.");
    Log::Info("the last line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "The disk is full.\n");
    Log::CloseFile();

    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
    EXPECT_LE(total, 2u << 20);
    EXPECT_THAT(Files::Read(folder / "game.log"), testing::EndsWith("[info] the last line\n"));
}

}  // namespace
}  // namespace pemmle

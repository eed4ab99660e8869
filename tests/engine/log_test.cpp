#include <thread>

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
                            Log::Info("echo");
                        }});
    std::thread([] { Log::Error("worker"); }).join();
    Log::Exception(FileError("main"));
    EXPECT_THAT(heard, ElementsAre("FileError: main"));
    Frames();
    EXPECT_THAT(heard, ElementsAre("FileError: main", "worker"));
    TakeExceptions();
}

TEST_F(LogTest, ChatterStaysOffTheTerminalAndTheFileStaysBounded) {
    TempFolder folder;
    Log::OpenFile(folder / "game.log");
    testing::internal::CaptureStderr();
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

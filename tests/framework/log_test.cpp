// What reaches the log in a release and in debug mode, and the texts that the log is searched for.
#include "data/assets/pre_load_manager.h"
#include "data/config/base_sheet.h"
#include "data/models/data_manager.h"
#include "data/storage/crypto_player_prefs_x.h"
#include "engine/core/log_output.h"
#include "engine/draw/sprite.h"
#include "engine/storage/prefs.h"
#include "events/seasons/seasons_data.h"
#include "framework/logging/logger_helper.h"
#include "framework/runtime/priority_queue.h"
#include "game/word/game_level.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Collects what the log writes during a test. Exceptions are left out, because the tests fetch
// those through TakeExceptions.
class Logging : public EngineTest {
protected:
    Logging() {
        Log::Written().Add({this, [this](const LogEntry& entry) {
                                if (entry.level != LogLevel::Exception) written.push_back(entry);
                            }});
    }
    // The debug switch outlives a fixture, so it is turned off again for the next test.
    ~Logging() override { LoggerHelper::Init(false); }

    // Returns the messages since the last call and empties the list, so that each check sees just
    // its own lines.
    std::vector<std::string> Messages() {
        std::vector<std::string> messages;
        for (const LogEntry& entry : std::exchange(written, {})) messages.push_back(entry.message);
        return messages;
    }

    std::vector<LogEntry> written;
};

// Both modes run the same calls. The debug run must show the release lines plus the two chatter
// lines, each in its place.
TEST_F(Logging, DebugLinesWaitForDebugModeAndEveryOtherLevelIsAlwaysWritten) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "in debug mode" : "in a release");
        LoggerHelper::Init(debug);
        EXPECT_EQ(LoggerHelper::LogEnable(), debug);
        LoggerHelper::Log("chatter {}", 1);
        LoggerHelper::Warning("warning {}", 2);
        LoggerHelper::Error("error {}", 3);
        Log::Debug("chatter {}", 4);
        Log::Info("info {}", 5);
        LoggerHelper::LogRed("red");
        // Contain swallows the exception and logs it, so it turns up in TakeExceptions and not
        // among the collected lines.
        LoggerHelper::Contain([] { throw std::runtime_error("contained"); });
        EXPECT_THAT(TakeExceptions(), ElementsAre("runtime_error: contained"));

        std::vector<std::pair<LogLevel, std::string>> seen;
        for (const LogEntry& entry : std::exchange(written, {})) seen.emplace_back(entry.level, entry.message);
        std::vector<std::pair<LogLevel, std::string>> expected{{LogLevel::Warning, "warning 2"},
                                                               {LogLevel::Error, "error 3"},
                                                               {LogLevel::Info, "info 5"},
                                                               {LogLevel::Info, "<color=#ff0000>red</color>"}};
        if (debug) {
            expected.insert(expected.begin(), {LogLevel::Debug, "chatter 1"});
            // With "chatter 1" already in front, position 3 lies after "error 3" and before "info
            // 5", where the call was made.
            expected.insert(expected.begin() + 3, {LogLevel::Debug, "chatter 4"});
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(Logging, ADamagedSavedArrayIsAnErrorInARelease) {
    LoggerHelper::Init(false);
    // Written through Prefs directly, so the encrypted layer finds text that it did not produce.
    // It must answer with an empty array and log a single error.
    Prefs::SetString("level_progress", "not a record at all");
    EXPECT_THAT(CryptoPlayerPrefsX::GetStringArray("level_progress"), IsEmpty());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].level, LogLevel::Error);
    EXPECT_EQ(written[0].message, "Corrupt preference file for level_progress");
}

/// Texts of the log that testers and reports search for, each with what makes the game write it.
struct Quoted {
    // Describes the case in the output of a failed check.
    const char* what;
    std::function<void()> cause;
    // The whole message, markup included; a match of just a part is not enough.
    const char* line;
};

// Runs in release mode, so these texts must be written above debug level. Rewording one in the
// game breaks searches for it as well as this test.
TEST_F(Logging, WritesTheTextsThatAreSearchedFor) {
    LoggerHelper::Init(false);
    const Quoted cases[] = {
        {"an answer record with three fields", [] { AnswerInfo("1|2|a"); }, "词库错误"},
        {"a season that does not exist", [] { SeasonsData().UpdateScoreDic(2024, 9, 10); }, "数据有误：ID 9"},
        {"a picture asked of a pool never filled", [] { PreLoadManager::GetPreLoad<Sprite>("NoPool", "a"); },
         "没有预加载:NoPool"},
        {"a sheet asked of a pool never filled", [] { PreLoadManager::GetPreLoad<AnySheet>("NoSheets", "a"); },
         "没有预加载:NoSheets"},
        {"the offers set again", [] { DataManager::SetGiftDatas({}); }, "<color=#ff0000>GiftDatas被重新设置</color>"},
    };
    for (const Quoted& each : cases) {
        each.cause();
        // Expects exactly one line per cause, so an additional message fails the case too.
        EXPECT_THAT(Messages(), ElementsAre(each.line)) << each.what;
    }
}

TEST(PriorityQueueTest, SaysWhenItIsEmpty) {
    PriorityQueue<int> queue;
    // Caught by hand because the text is checked along with the type. Without the explicit
    // failure, a Dequeue that returned normally would pass unnoticed.
    try {
        queue.Dequeue();
        ADD_FAILURE() << "an empty queue gave something";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "队列为空");
    }
}

}  // namespace
}  // namespace pemmle

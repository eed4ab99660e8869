/*
 * Checks the two calculations behind the local reminders, the delay and the word to hint, as plain
 * functions without an engine.
 */
#include <gtest/gtest.h>

#include "framework/utils/date_time.h"
#include "online/local_notification_command.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;

TEST(Reminders, TheDailyOneIsDueAtTheNextSevenInTheEvening) {
    // At 18:00 an hour is left; at 19:30 today's time has passed, so tomorrow's counts.
    EXPECT_EQ(LocalNotificationCommand::DailyReminderDelay(MakeTime({2024, 3, 5, 18})), 1h);
    EXPECT_EQ(LocalNotificationCommand::DailyReminderDelay(MakeTime({2024, 3, 5, 19, 30})), 23h + 30min);
}

TEST(Reminders, TheWordIsTheFirstThatIsNotWhole) {
    // Words and progress pair up by index: "101" leaves ACT unfinished, and so does "121", as only
    // 1 counts as whole.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "CAT"}, {{"111"}, "CAT"}, {{"111", "101"}, "ACT"}, {{"111", "121"}, "ACT"}, {{"111", "111"}, ""}};
    for (const auto& [progress, word] : cases) {
        EXPECT_EQ(LocalNotificationCommand::WordToHint({"CAT", "ACT"}, progress), word);
    }
}

}  // namespace
}  // namespace pemmle

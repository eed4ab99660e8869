// Schedules the reminders anew: a gift tomorrow, the daily challenge in the evening, and a word of the newest level on
// the three days after that.
#pragma once

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "framework/commands/command_binder.h"

namespace pemmle {

class LocalNotificationCommand : public ICommand {
public:
    void Execute() override;

    // Reminders that are no part of the usual schedule.
    static void SendButterflyNotify();
    static void SendNotification_backPlay();
    /// Names one of the words, in place of the first word reminder.
    static void SendNotification(const std::string& title, const std::vector<std::string>& words);

    /// Until the next 19:00.
    static std::chrono::milliseconds DailyReminderDelay(LocalTime now);
    /// The first answer that is not whole on the half-played board; empty when there is none.
    static std::string WordToHint(const std::vector<std::string>& answers, const std::vector<std::string>& progress);
};

}  // namespace pemmle

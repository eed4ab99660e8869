#include "events/activity/activity.h"

#include "engine/core/log.h"
#include "framework/engine/app_engine.h"
#include "framework/utils/date_time.h"
#include "online/time_heart.h"

namespace pemmle {
namespace {

/// The years 1 to 9999.
constexpr std::int64_t kFirstStamp = -62'135'596'800;
constexpr std::int64_t kLastStamp = 253'402'300'799;

void LogBadWindow(const auto& start, const auto& end) {
    Log::Error("TimeComponent ctor exception: start = {}  end = {}", start, end);
}

}  // namespace

TimeComponent::TimeComponent(std::int64_t start, std::int64_t end, int minOpenTime) : minOpenTime(minOpenTime) {
    if (std::min(start, end) < kFirstStamp || std::max(start, end) > kLastStamp) {
        LogBadWindow(start, end);
        return;
    }
    startTime = UtcTime(std::chrono::seconds(start));
    endTime = UtcTime(std::chrono::seconds(end));
}

TimeComponent::TimeComponent(std::string_view start, std::string_view end, int minOpenTime) : minOpenTime(minOpenTime) {
    auto first = ParseTime(start);
    auto last = ParseTime(end);
    if (!first || !last) {
        LogBadWindow(start, end);
        return;
    }
    startTime = AsUtc(*first);
    endTime = AsUtc(*last);
}

UtcTime ServerNow() {
    return AppEngine::STimeHeart ? AppEngine::STimeHeart->ServerTime() : Time::UtcNow();
}

bool TimeComponent::CanOpenNow() const {
    // A server whose answers lag behind, or stop coming, cannot keep an activity open that `CheckEnd` has closed.
    return IsInStartupTime(ServerNow()) && SecondsLeft(StartTimeAtLatest()) > 0;
}

bool IActivity::CheckEnd() {
    // By the wall clock, as its countdowns count the seconds left: it is over in the frame in which they run out, not
    // once the server's next answer has come.
    if (SecondsLeft(Time.endTime) == 0) IsEnd = true;
    return IsEnd;
}

}  // namespace pemmle

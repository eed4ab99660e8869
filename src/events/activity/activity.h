// The base of every time-limited activity, and its window of time.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/time.h"

namespace pemmle {

enum class ActivityType { None, Butterfly, TileGame };

/// The server's time as of its last answer.
UtcTime ServerNow();

/// Its start is compared with the server's time, and its end with the wall clock, as the countdowns to it count. One
/// that cannot be read leaves both at the start of 1970.
struct TimeComponent {
    TimeComponent() = default;
    /// From Unix seconds.
    TimeComponent(std::int64_t start, std::int64_t end, int minOpenTime = 0);
    /// From texts, which are taken as written, in no zone.
    TimeComponent(std::string_view start, std::string_view end, int minOpenTime = 0);

    UtcTime StartTimeAtLatest() const { return endTime - std::chrono::seconds(minOpenTime); }
    bool IsInStartupTime(UtcTime current) const { return startTime <= current && current < StartTimeAtLatest(); }
    /// Whether it may be opened or joined now: it has begun by the server's time, and by the wall clock, as its
    /// countdowns count, at least `minOpenTime` seconds are left.
    bool CanOpenNow() const;
    bool IsEnd(UtcTime current) const { return current > endTime; }

    /// The seconds that must remain for the activity to be opened.
    int minOpenTime = 0;
    UtcTime startTime;
    UtcTime endTime;
};

class IActivity {
public:
    virtual ~IActivity() = default;

    /// Once its countdowns have run out. An activity that was once seen to have ended stays so.
    bool CheckEnd();

    bool IsEnd = false;
    TimeComponent Time;
};

}  // namespace pemmle

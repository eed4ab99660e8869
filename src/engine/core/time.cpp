/*
 * Holds the game's clocks as state shared by the whole process. `BeginFrame` is what moves the
 * frame clocks, scaled and unscaled, so they stand still between its calls. Wall and real time
 * come from the system until `UseSteppedClock` replaces both; after that `BeginFrame` and `Jump`
 * drive them through `AdvanceSteppedClock`.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace pemmle::Time {
namespace {

using namespace std::chrono;
using FractionalSeconds = duration<double>;

struct SteppedClock {
    UtcTime start;
    FractionalSeconds wallElapsed{};
    FractionalSeconds realElapsed{};
};

const steady_clock::time_point launch = steady_clock::now();
std::optional<SteppedClock> stepped;

double scaledNow = 0;
double unscaledNow = 0;
float scaledDelta = 0;
float unscaledDelta = 0;
float scale = 1;
std::int64_t frame = 0;

seconds ZoneOffset(UtcTime time) {
    std::time_t stamp = floor<seconds>(time).time_since_epoch().count();
    std::tm local{};
    return seconds(localtime_r(&stamp, &local) ? local.tm_gmtoff : 0);
}

void AdvanceSteppedClock(FractionalSeconds by) {
    if (!stepped) return;
    stepped->wallElapsed += by;
    // A jump backwards sets back the wall clock only; real time never runs backwards.
    stepped->realElapsed += std::max(by, FractionalSeconds::zero());
}

}  // namespace

double Now() {
    return scaledNow;
}
float Delta() {
    return scaledDelta;
}
double Unscaled() {
    return unscaledNow;
}
float UnscaledDelta() {
    return unscaledDelta;
}
std::int64_t Frame() {
    return frame;
}
float Scale() {
    return scale;
}
void SetScale(float value) {
    scale = std::max(value, 0.0f);
}

double Real() {
    return (stepped ? stepped->realElapsed : FractionalSeconds(steady_clock::now() - launch)).count();
}

UtcTime UtcNow() {
    // Time is summed in fractional seconds and rounded only here, so frames of a thirtieth of a
    // second lose nothing along the way.
    return stepped ? stepped->start + round<milliseconds>(stepped->wallElapsed)
                   : floor<milliseconds>(system_clock::now());
}

LocalTime LocalNow() {
    return ToLocal(UtcNow());
}

year_month_day Today() {
    return year_month_day(floor<days>(LocalNow()));
}

LocalTime ToLocal(UtcTime time) {
    return LocalTime(time.time_since_epoch() + ZoneOffset(time));
}

UtcTime ToUtc(LocalTime time) {
    // The offset depends on the instant sought; a first guess gets near enough to look it up.
    UtcTime reading(time.time_since_epoch());
    // Where clocks go from +1 to +2 at 01:00 UTC, 01:30 local is first guessed as 23:30 UTC; the
    // offset there is +1, which gives the right 00:30.
    return reading - ZoneOffset(reading - ZoneOffset(reading));
}

void UseSteppedClock(UtcTime start) {
    stepped = SteppedClock{start};
}

void Jump(milliseconds by) {
    AdvanceSteppedClock(by);
}

void BeginFrame(float seconds) {
    ++frame;
    unscaledDelta = seconds;
    // The scale is read once here, so a change made during a frame counts from the next one.
    scaledDelta = seconds * scale;
    unscaledNow += unscaledDelta;
    scaledNow += scaledDelta;
    AdvanceSteppedClock(FractionalSeconds(seconds));
}

double RealSecondsFor(double gameSeconds) {
    if (gameSeconds <= 0) return 0;
    return scale > 0 ? gameSeconds / scale : std::numeric_limits<double>::infinity();
}

}  // namespace pemmle::Time

// Game time and the calendar. Nothing else reads a system clock, so a run can be repeated exactly.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace pemmle {

/// An instant, and a reading of the wall clock. Both reach from year 1 to far beyond 2038.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

namespace Time {

inline constexpr int kFramesPerSecond = 30;
inline constexpr float kFrameTime = 1.0f / kFramesPerSecond;
inline constexpr float kFixedStep = 0.02f;

/// Scaled seconds since launch, and since the last frame. Constant within a frame.
double Now();
float Delta();
/// The same, ignoring the time scale.
double Unscaled();
float UnscaledDelta();
/// Seconds since launch, counting time in the background too.
double Real();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

UtcTime UtcNow();
LocalTime LocalNow();
std::chrono::year_month_day Today();
/// Conversions with the zone's offset at that instant.
LocalTime ToLocal(UtcTime time);
UtcTime ToUtc(LocalTime time);

/// Takes the wall clock and real time off the system's: from now on they move only with frames and `Jump`.
void UseSteppedClock(UtcTime start);
/// Moves a stepped wall clock, as time passing outside the game (or, backwards, the player setting the clock) would.
void Jump(std::chrono::milliseconds by);

/// For the frame loop.
void BeginFrame(float seconds);

/// The real seconds in which that much scaled game time passes: infinity while game time stands still.
double RealSecondsFor(double gameSeconds);

}  // namespace Time
}  // namespace pemmle

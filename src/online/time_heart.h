// Keeps the game server's time, which it asks for every 20 seconds. Once the time is known, the answer to a routine
// poll does not wake a game at rest: it is taken in at the start of the next frame that runs, for that poll or for
// anything else, and so before anything in that frame reads the time.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/time.h"
#include "framework/engine/module.h"

namespace pemmle {

struct HttpCall;

class TimeHeart : public IModule {
public:
    static constexpr float HeartCd = 20;

    void Init() override;
    void Execute(float deltaTime) override;
    /// Until the next poll.
    double StillFor() const override { return Time::RealSecondsFor(HeartCd - heartCd); }
    /// Asks now, unless it has only just asked. `onRefresh` runs however that ends.
    void Refresh(Action<> onRefresh);

    /// The time of the last answer, which stands still until the next. Before the first, the device's at the start.
    UtcTime ServerTime() const { return serverTime; }
    /// The device's time, corrected by the last answer.
    UtcTime RealTime() const { return Time::UtcNow() + fixUTCTime; }
    /// `RealTime` in seconds since 1970.
    std::int64_t CurTimeStamp() const;
    /// How long it is from `RealTime` until that stamp.
    std::chrono::milliseconds SubtractTimeStamp(std::int64_t timeStamp) const;
    /// Whether the last poll was answered.
    bool IsTimeReal() const { return ErrorTimes == 0; }

    /// After each answer.
    Action<> OnTimeUpdate;

private:
    /// `wakes` says whether its answer wakes a game at rest.
    void AsyncTime(Action<> callback = {}, bool wakes = true);
    void OnAnswer(const HttpCall& call);
    /// `answeredAt` is the device's time when the answer came in.
    void OnSuccess(std::int64_t stamp, UtcTime answeredAt);
    void TimeGetError(std::string_view error);

    float heartCd = 0;
    int ErrorTimes = 1;
    std::chrono::milliseconds fixUTCTime{};
    UtcTime serverTime = Time::UtcNow();
};

}  // namespace pemmle

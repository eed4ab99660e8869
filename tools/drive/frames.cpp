// The hand-stepped clock: `wait`, `clock` and `stats`.
#include <date/date.h>
#include <unistd.h>

#include <fstream>

#include "driver.h"
#include "engine/loop.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "framework/events/event_dispatcher.h"
#include "framework/logging/logger_helper.h"
#include "framework/runtime/loom.h"

namespace pemmle::Drive {
namespace {

// A release build keeps quiet about failures in commands and listeners; a test must hear of them.
const AtLaunch hearEveryException(&LoggerHelper::AlwaysLogExceptions);

/// The update times of all frames so far, counted in steps of a microsecond, so that a long run keeps to the same
/// memory. The last step holds all that are longer.
class FrameTimes {
public:
    void Add(double milliseconds) {
        const auto step = static_cast<std::size_t>(std::max(milliseconds, 0.0) * kStepsPerMillisecond);
        ++counts[std::min(step, counts.size() - 1)];
        ++total;
    }

    std::uint64_t Count() const { return total; }

    double Percentile(std::uint64_t percent) const {
        if (total == 0) return 0;
        std::uint64_t rank = (total - 1) * percent / 100;
        std::size_t step = 0;
        for (; step < counts.size() && rank >= counts[step]; ++step) rank -= counts[step];
        return static_cast<double>(step) / kStepsPerMillisecond;
    }

private:
    static constexpr double kStepsPerMillisecond = 1000;
    static constexpr std::size_t kLongestMilliseconds = 100;
    std::vector<std::uint32_t> counts =
        std::vector<std::uint32_t>(static_cast<std::size_t>(kLongestMilliseconds * kStepsPerMillisecond) + 1);
    std::uint64_t total = 0;
};

FrameTimes frameTimes;

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

const Command wait("wait", [](const Arguments& arguments) {
    if (arguments.Number(0) < 0) throw std::invalid_argument("cannot wait less than no time");
    RunSeconds(arguments.Number(0));
    return Json();
});

const Command clock("clock", [](const Arguments& arguments) {
    Time::Jump(std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(arguments.Number(0))));
    return Json{{"now", date::format("%FT%TZ", Time::UtcNow())}};
});

const Command stats("stats", [](const Arguments&) {
    return Json{{"frames", frameTimes.Count()},
                {"update_ms_p50", frameTimes.Percentile(50)},
                {"update_ms_p99", frameTimes.Percentile(99)},
                {"objects", Scenes::ObjectCount()},
                {"listeners", EventDispatcher::ListenerCount()},
                {"rss_mb", ResidentMegabytes()}};
});

}  // namespace

void RunFrames(std::int64_t count) {
    using Clock = std::chrono::steady_clock;
    for (; count > 0; --count) {
        Http::Settle();
        Loom::WaitForJobs();
        Clock::time_point start = Clock::now();
        Loop::Step();
        frameTimes.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
}

void RunSeconds(double seconds) {
    RunFrames(std::max<std::int64_t>(std::llround(seconds * Time::kFramesPerSecond), seconds > 0 ? 1 : 0));
}

}  // namespace pemmle::Drive

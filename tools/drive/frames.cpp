// The hand-stepped clock: `wait`, `clock` and `stats`.
#include <date/date.h>
#include <unistd.h>

#include <ctime>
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

std::vector<double> frameMilliseconds;

double Percentile(std::vector<double> values, std::size_t percent) {
    if (values.empty()) return 0;
    auto nth = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * percent / 100);
    std::ranges::nth_element(values, nth);
    return *nth;
}

/// The processor time of the game's thread, which other programs on a busy machine do not lengthen.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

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

/// With a number, the times are those of that many frames at the end.
const Command stats("stats", [](const Arguments& arguments) {
    std::vector<double> recent = frameMilliseconds;
    if (!arguments.words.empty()) {
        if (arguments.Number(0) < 0) throw std::invalid_argument("cannot count fewer than no frames");
        const auto count = std::min(static_cast<std::size_t>(arguments.Number(0)), recent.size());
        recent.erase(recent.begin(), recent.end() - static_cast<std::ptrdiff_t>(count));
    }
    return Json{{"frames", frameMilliseconds.size()},
                {"update_ms_p50", Percentile(recent, 50)},
                {"update_ms_p99", Percentile(recent, 99)},
                {"objects", Scenes::ObjectCount()},
                {"listeners", EventDispatcher::ListenerCount()},
                {"rss_mb", ResidentMegabytes()}};
});

}  // namespace

void RunFrames(std::int64_t count) {
    for (; count > 0; --count) {
        Http::Settle();
        Loom::WaitForJobs();
        const double start = ThreadMilliseconds();
        Loop::Step();
        frameMilliseconds.push_back(ThreadMilliseconds() - start);
    }
}

void RunSeconds(double seconds) {
    RunFrames(std::max<std::int64_t>(std::llround(seconds * Time::kFramesPerSecond), seconds > 0 ? 1 : 0));
}

}  // namespace pemmle::Drive

// The hand-stepped clock: `wait`, `clock` and `stats`.
#include <date/date.h>
#include <unistd.h>

#include <ctime>
#include <deque>
#include <fstream>
#include <map>

#include "driver.h"
#include "engine/core/strings.h"
#include "engine/loop.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "framework/events/event_dispatcher.h"
#include "framework/runtime/loom.h"

namespace pemmle::Drive {
namespace {

/// The update times of all frames so far, counted in steps of a microsecond, so that a long run keeps to the same
/// memory. The last step holds all that are longer.
class FrameTimes {
public:
    void Add(double milliseconds) {
        longest = std::max(longest, milliseconds);
        const auto step = static_cast<std::size_t>(std::max(milliseconds, 0.0) * kStepsPerMillisecond);
        ++counts[std::min(step, counts.size() - 1)];
        ++total;
    }

    std::uint64_t Count() const { return total; }
    double Longest() const { return longest; }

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
    double longest = 0;
};

FrameTimes frameTimes;

/// The last frames one by one, for the times of a stretch at the end of a run.
constexpr std::size_t kRecentFrames = 30 * 3600;
std::deque<double> recentFrames;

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

/// With a number, the times are those of that many frames at the end (at most the last hour of game time).
const Command stats("stats", [](const Arguments& arguments) {
    std::vector<double> recent(recentFrames.begin(), recentFrames.end());
    if (!arguments.words.empty()) {
        if (arguments.Number(0) < 0) throw std::invalid_argument("cannot count fewer than no frames");
        const auto count = std::min(static_cast<std::size_t>(arguments.Number(0)), recent.size());
        recent.erase(recent.begin(), recent.end() - static_cast<std::ptrdiff_t>(count));
    }
    const bool all = arguments.words.empty();
    return Json{{"frames", frameTimes.Count()},
                {"update_ms_p50", all ? frameTimes.Percentile(50) : Percentile(recent, 50)},
                {"update_ms_p99", all ? frameTimes.Percentile(99) : Percentile(recent, 99)},
                {"update_ms_max", all ? frameTimes.Longest() : Percentile(recent, 100)},
                {"objects", Scenes::ObjectCount()},
                {"listeners", EventDispatcher::ListenerCount()},
                {"rss_mb", ResidentMegabytes()}};
});

/// The running components that want the next frame, by class and object.
void AddBusy(const SceneObject& object, Json& busy) {
    for (const auto& component : object.Components()) {
        const Component& each = *component;
        if (each.IsRunning() && each.StillFor() < Time::kFrameTime) {
            busy.push_back(fmt::format("{} on {}", TypeName(typeid(each)), object.Path()));
        }
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->ActiveInScene()) AddBusy(*child, busy);
    }
}

/// Rests as the window does: a frame at the usual pace while something wants the next one, and otherwise one frame
/// for all the time until what is due soonest. Answers how many frames ran, and what asked for them. The frame that
/// ends the stretch, as input would, is not counted.
const Command rest("rest", [](const Arguments& arguments) {
    double left = arguments.Number(0);
    if (left < 0) throw std::invalid_argument("cannot rest less than no time");
    std::int64_t frames = 0;
    std::map<std::string, std::int64_t> causes;
    while (left > 0) {
        Http::Settle();
        Loom::WaitForJobs();
        std::string cause;
        double still = Loop::StillFor(&cause);
        const bool ends = still >= left;
        if (still < Time::kFrameTime) still = Time::kFrameTime;
        still = std::min(still, left);
        Loop::Step(static_cast<float>(still));
        left -= still;
        if (!ends) {
            ++frames;
            ++causes[cause];
        }
    }
    Json busy = Json::array();
    for (const auto& root : Stage::Get().Roots()) {
        if (root->ActiveInScene()) AddBusy(*root, busy);
    }
    return Json{{"frames", frames}, {"causes", causes}, {"busy", busy}};
});

}  // namespace

void RunFrames(std::int64_t count) {
    for (; count > 0; --count) {
        Http::Settle();
        Loom::WaitForJobs();
        const double start = ThreadMilliseconds();
        Loop::Step();
        const double milliseconds = ThreadMilliseconds() - start;
        frameTimes.Add(milliseconds);
        recentFrames.push_back(milliseconds);
        if (recentFrames.size() > kRecentFrames) recentFrames.pop_front();
    }
}

void RunSeconds(double seconds) {
    RunFrames(std::max<std::int64_t>(std::llround(seconds * Time::kFramesPerSecond), seconds > 0 ? 1 : 0));
}

}  // namespace pemmle::Drive

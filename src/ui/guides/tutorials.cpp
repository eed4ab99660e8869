#include "ui/guides/tutorials.h"

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "framework/runtime/timer.h"
#include "game/word/level_guides.h"
#include "ui/guides/guide_queue.h"
#include "ui/guides/user_guide.h"
#include "ui/windows/ui_manager.h"

namespace pemmle::Tutorials {
namespace {

/// A tutorial that a timer is to start. Its timer is dropped with its host, and then so is it.
struct Due {
    Ref<Component> host;
    double at = 0;  ///< game time
    int serial = 0;
};

std::vector<Due> due;
int lastSerial = 0;
std::vector<Ref<Component>> held;

bool AnyHeld() {
    std::erase_if(held, [](const Ref<Component>& holder) { return !holder; });
    return std::ranges::any_of(held, [](const Ref<Component>& holder) { return holder->Object().ActiveInScene(); });
}

/// A timer runs as its time comes, in a frame that may ask this first.
constexpr double kLateness = 1;

bool AnyDue() {
    std::erase_if(due, [](const Due& each) { return !each.host || each.at + kLateness < Time::Now(); });
    return !due.empty();
}

}  // namespace

bool InTheWay() {
    return UIManager::IsShowingTutorial() || UserGuide::IsShowingBoard() || UserGuide::HasGuideToCome() ||
           GuideQueue::ShowingUntilTapped() || AnyHeld() || AnyDue() || LevelGuides::LettersToCome() ||
           LevelGuides::IsTeachingASwipe();
}

void Hold(Component& holder) {
    if (std::ranges::count(held, &holder, &Ref<Component>::Get) == 0) held.emplace_back(&holder);
}

void Release(const Component& holder) {
    std::erase_if(held, [&](const Ref<Component>& each) { return each.Get() == &holder; });
}

void StartAfter(Component& host, float wait, void (*start)()) {
    const int serial = ++lastSerial;
    due.push_back({Ref<Component>(&host), Time::Now() + wait, serial});
    Timer::Schedule(Ref<Component>(&host), wait, Unowned([start, serial] {
                        std::erase_if(due, [serial](const Due& each) { return each.serial == serial; });
                        start();
                    }));
}

}  // namespace pemmle::Tutorials

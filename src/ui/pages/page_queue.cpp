/*
 * Keeps the waiting tasks sorted as they are added, so the first match from the front is the one
 * to take.
 */
#include "ui/pages/page_queue.h"

#include <algorithm>

namespace pemmle {

bool PageQueue::Add(OpenTask task) {
    if (std::ranges::count(tasks, task.pageName, &OpenTask::pageName) > 0) return false;
    // Goes in behind those of the same priority, so that equals leave in the order they came.
    auto afterItsEquals = std::ranges::upper_bound(tasks, task.priority, {}, &OpenTask::priority);
    tasks.insert(afterItsEquals, std::move(task));
    return true;
}

void PageQueue::Remove(std::string_view pageName) {
    std::erase_if(tasks, [pageName](const OpenTask& task) { return task.pageName == pageName; });
}

bool PageQueue::HasAnyFor(std::string_view root) const {
    return std::ranges::count(tasks, root, &OpenTask::wantRootFullPageName) > 0;
}

OpenTask PageQueue::TakeNext(std::string_view root) {
    // The result is dereferenced unchecked: `HasAnyFor` must hold for the same root.
    auto next = std::ranges::find(tasks, root, &OpenTask::wantRootFullPageName);
    OpenTask task = std::move(*next);
    tasks.erase(next);
    return task;
}

}  // namespace pemmle

/*
 * Runs queued tasks by their order number, one at a time in each queue. A body does not finish its
 * task by returning: the queue moves on only after a done or fail report for that number.
 */
#include "framework/runtime/async_task_manager.h"

#include <limits>

#include "framework/events/global_events.h"

namespace pemmle {

bool AsyncTaskManager::AddAsyncTask(const std::string& queueName, int order, Action<> body) {
    return Put(queueName, order, {AsyncTaskState::waiting, std::move(body)});
}

void AsyncTaskManager::OnAsyncTaskDone(const std::string& queueName, int order) {
    // Replaces the whole entry, body included, so a task reported before it ever started will not
    // run.
    Put(queueName, order, {AsyncTaskState::done});
}

void AsyncTaskManager::OnAsyncTaskFail(const std::string& queueName, int order) {
    Put(queueName, order, {AsyncTaskState::fail});
}

void AsyncTaskManager::Init() {
    EventDispatcher::AddEventListener(GlobalEvents::CheckTaskQueue, {this, &AsyncTaskManager::CheckQueue});
}

void AsyncTaskManager::Execute(float) {
    // The size is read again each round, so a queue that a body adds is checked in the same frame.
    for (std::size_t i = 0; i < allQueues.size(); ++i) allQueues[i].Check();
}

double AsyncTaskManager::StillFor() const {
    for (const AsyncTaskQueue& queue : allQueues) {
        for (const AsyncTask& task : queue.tasks) {
            if (task.state == AsyncTaskState::waiting) return 0;
        }
    }
    return std::numeric_limits<double>::infinity();
}

void AsyncTaskManager::AsyncTaskQueue::Check() {
    auto next = std::ranges::find_if(tasks, [](const AsyncTask& task) {
        return task.state != AsyncTaskState::done && task.state != AsyncTaskState::fail;
    });
    // With the states done, start and waiting, the started task holds back the third.
    if (next == tasks.end() || next->state != AsyncTaskState::waiting) return;
    next->state = AsyncTaskState::start;
    // The body is moved out first, so it may report on its own entry while it runs.
    std::exchange(next->body, nullptr)();
}

bool AsyncTaskManager::Put(const std::string& queueName, int order, AsyncTask task) {
    if (order < 0) return false;
    AsyncTaskQueue* queue = FindQueue(queueName);
    if (!queue) queue = &allQueues.emplace_back(AsyncTaskQueue{queueName});
    // Order 3 in a new queue makes four entries, of which 0 to 2 are default ones.
    if (order >= std::ssize(queue->tasks)) queue->tasks.resize(order + 1);
    queue->tasks[order] = std::move(task);
    return true;
}

AsyncTaskManager::AsyncTaskQueue* AsyncTaskManager::FindQueue(const std::string& name) {
    auto found = std::ranges::find(allQueues, name, &AsyncTaskQueue::name);
    return found == allQueues.end() ? nullptr : &*found;
}

void AsyncTaskManager::CheckQueue(const std::string& name) {
    if (AsyncTaskQueue* queue = FindQueue(name)) queue->Check();
}

}  // namespace pemmle

// Bounds how many tasks work at once, and starts the waiting ones in order.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace pemmle {

class ITask {
public:
    virtual ~ITask() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Update(float elapseSeconds) = 0;
};

/// A task may remove itself, or any other, from inside one of its own calls.
template <class T>
class TaskPool {
public:
    std::size_t MaxTasks = 5;

    void AddTask(std::shared_ptr<T> task) {
        if (working.size() < MaxTasks) {
            Start(std::move(task));
        } else {
            waiting.push_back(std::move(task));
        }
    }

    /// Starts at most one waiting task, then updates the working ones. A task that leaves the pool ends the round.
    void Update(float elapseSeconds) {
        if (!waiting.empty() && working.size() < MaxTasks) Start(Take(waiting, waiting.front().get()));
        for (const auto& task : std::vector(working)) {
            if (!IsWorking(task)) continue;
            task->Update(elapseSeconds);
            if (!IsWorking(task)) break;
        }
    }

    /// Stops the task if it is working; a waiting one is just dropped.
    void RemoveTask(const T* task) {
        if (auto removed = Take(working, task)) {
            removed->Stop();
        } else {
            Take(waiting, task);
        }
    }

    void ClearAllTask() {
        waiting.clear();
        for (const auto& task : std::exchange(working, {})) task->Stop();
    }

    std::size_t Count() const { return working.size() + waiting.size(); }

private:
    using Tasks = std::vector<std::shared_ptr<T>>;

    static std::shared_ptr<T> Take(Tasks& tasks, const T* task) {
        auto found = std::ranges::find_if(tasks, [task](const auto& each) { return each.get() == task; });
        if (found == tasks.end()) return nullptr;
        auto taken = std::move(*found);
        tasks.erase(found);
        return taken;
    }

    void Start(std::shared_ptr<T> task) {
        working.push_back(task);
        task->Start();
    }

    bool IsWorking(const std::shared_ptr<T>& task) const { return std::ranges::find(working, task) != working.end(); }

    Tasks working;
    Tasks waiting;
};

}  // namespace pemmle

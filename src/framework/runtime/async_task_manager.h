// Named queues of numbered tasks. The tasks of a queue run one at a time, strictly in the order of their numbers.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/engine/module.h"

namespace pemmle {

enum class AsyncTaskState { none, start, waiting, done, fail };

class AsyncTaskManager : public IModule {
public:
    /// `body` runs once every lower number has ended, so a gap holds it back. It, or whoever it hands the work to,
    /// reports the end. False for a negative number.
    bool AddAsyncTask(const std::string& queueName, int order, Action<> body);
    /// A result may come before its task. A failure does not stop the queue.
    void OnAsyncTaskDone(const std::string& queueName, int order);
    void OnAsyncTaskFail(const std::string& queueName, int order);

    void Init() override;
    void Execute(float deltaTime) override;
    /// Still unless a task waits for its turn.
    double StillFor() const override;

private:
    struct AsyncTask {
        AsyncTaskState state = AsyncTaskState::none;
        Action<> body;
    };

    struct AsyncTaskQueue {
        std::string name;
        std::vector<AsyncTask> tasks;

        /// Starts the next task if its turn has come.
        void Check();
    };

    bool Put(const std::string& queueName, int order, AsyncTask task);
    AsyncTaskQueue* FindQueue(const std::string& name);
    void CheckQueue(const std::string& name);

    std::deque<AsyncTaskQueue> allQueues;  // its items stay in place when a running task adds a queue
};

}  // namespace pemmle

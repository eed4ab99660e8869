/*
 * Callers queue jobs, and one thread takes them out in order, runs the answer function and marks
 * each job answered. A single condition variable announces new work, finished answers and the
 * stop, so each signal wakes every waiter.
 */
#include "engine/net/in_process.h"

#include "engine/core/strings.h"

namespace pemmle {

// `thread` is declared last, so the mutex, the queue and the flag exist before `Serve` uses them.
InProcessServer::InProcessServer(std::string origin, std::function<HttpAnswer(const HttpRequest&)> answer)
    : origin(ToLower(origin)), answer(std::move(answer)), thread([this] { Serve(); }) {}

InProcessServer::~InProcessServer() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
    for (const auto& job : waiting) {
        job->failure = "The server has stopped";
        job->answered = true;
    }
}

bool InProcessServer::Serves(std::string_view url) const {
    if (url.size() < origin.size() || ToLower(url.substr(0, origin.size())) != origin) return false;
    // Not "http://backend.invalid.example.com", nor a user's name before an "@".
    return url.size() == origin.size() || std::string_view("/?#").find(url[origin.size()]) != std::string_view::npos;
}

std::shared_ptr<InProcessServer::Job> InProcessServer::Ask(HttpRequest request) {
    auto job = std::make_shared<Job>();
    job->request = std::move(request);
    {
        const std::lock_guard lock(mutex);
        waiting.push_back(job);
    }
    changed.notify_all();
    return job;
}

void InProcessServer::WaitFor(const Job& job, std::chrono::steady_clock::time_point giveUpAt) {
    std::unique_lock lock(mutex);
    changed.wait_until(lock, giveUpAt, [&] { return job.answered.load(); });
}

void InProcessServer::Serve() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (stopping) return;
        const std::shared_ptr<Job> job = std::move(waiting.front());
        waiting.pop_front();
        // The answer is worked out without the mutex, so that more requests can be queued
        // meanwhile.
        lock.unlock();
        try {
            job->answer = answer(job->request);
        } catch (const std::exception& error) {
            job->failure = fmt::format("The server failed: {}", error.what());
        }
        // Set under the mutex: otherwise a waiter that has just found the job unanswered could
        // miss the signal and sleep until its time runs out.
        lock.lock();
        job->answered = true;
        changed.notify_all();
    }
}

}  // namespace pemmle

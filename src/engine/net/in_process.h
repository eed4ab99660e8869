// A server inside this process, which answers on a thread of its own, one request after another, in the order they
// came. Only the HTTP client uses this.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/http.h"

namespace pemmle {

class InProcessServer {
public:
    /// One request, and then its answer, which the server's thread writes before it sets `answered`.
    struct Job {
        HttpRequest request;
        HttpAnswer answer;
        std::string failure;  ///< why there is no answer
        std::atomic<bool> answered = false;
    };

    InProcessServer(std::string origin, std::function<HttpAnswer(const HttpRequest&)> answer);
    InProcessServer(const InProcessServer&) = delete;
    InProcessServer& operator=(const InProcessServer&) = delete;
    /// Finishes the answer under way. The jobs that wait for their turn fail.
    ~InProcessServer();

    /// Whether the address is on this server.
    bool Serves(std::string_view url) const;
    /// Queues the request. Its headers should be those that would be sent.
    std::shared_ptr<Job> Ask(HttpRequest request);
    /// Blocks until the job is answered or the time comes.
    void WaitFor(const Job& job, std::chrono::steady_clock::time_point giveUpAt);

private:
    void Serve();

    std::string origin;  ///< in lower case
    std::function<HttpAnswer(const HttpRequest&)> answer;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Job>> waiting;
    bool stopping = false;
    std::thread thread;
};

}  // namespace pemmle

// Where the server's connections wait until their request's head has come whole. One thread watches all that wait, so
// a client that sends slowly, or not at all, holds no thread that a whole request could use, and is cut off at a
// deadline.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pemmle::backend {

class Gate {
public:
    /// `serve` answers a connection whose head has come, on one of `threads` threads, and closes it.
    using Serve = std::function<void(int socket, std::string head)>;

    Gate(Serve serve, std::size_t threads);
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    /// Closes what waits, and lets the requests under way finish.
    ~Gate();

    /// Takes over a connection that was just accepted.
    void Admit(int socket);

    /// How long a head may take from the connection to its blank line.
    static constexpr std::chrono::milliseconds kHeadDeadline{2000};
    /// The longest head that is taken; the game's are a few hundred bytes.
    static constexpr std::size_t kLongestHead = 16 * 1024;
    /// So many wait at most; beyond that the oldest is closed.
    static constexpr std::size_t kMostWaiting = 64;

private:
    struct Waiting {
        int socket;
        std::chrono::steady_clock::time_point deadline;
        std::string head;
    };
    struct Ready {
        int socket;
        std::string head;
    };

    void Watch();
    /// Reads what has come; false when the connection is done with, closed or handed on.
    bool ReadInto(Waiting& waiting);
    void Work();

    Serve serve;
    std::mutex mutex;
    std::condition_variable readyChanged;
    std::vector<Waiting> admitted;  ///< by the listener, not yet watched
    std::deque<Ready> ready;
    bool stopping = false;
    int wake[2] = {-1, -1};  ///< a pipe that interrupts the watcher's wait
    std::thread watcher;
    std::vector<std::thread> workers;
};

}  // namespace pemmle::backend

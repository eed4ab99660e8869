#include "backend/host/gate.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace pemmle::backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kEndOfHead = "\r\n\r\n";

void Close(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace

Gate::Gate(Serve serveConnection, std::size_t threads) : serve(std::move(serveConnection)) {
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    watcher = std::thread([this] { Watch(); });
    for (std::size_t i = 0; i < threads; ++i) workers.emplace_back([this] { Work(); });
}

Gate::~Gate() {
    {
        std::scoped_lock lock(mutex);
        stopping = true;
    }
    readyChanged.notify_all();
    [[maybe_unused]] const ssize_t woken = write(wake[1], "x", 1);
    watcher.join();
    for (std::thread& worker : workers) worker.join();
    for (const Waiting& each : admitted) Close(each.socket);
    for (const Ready& each : ready) Close(each.socket);
    close(wake[0]);
    close(wake[1]);
}

void Gate::Admit(int socket) {
    {
        std::scoped_lock lock(mutex);
        admitted.push_back({socket, Clock::now() + kHeadDeadline, {}});
    }
    [[maybe_unused]] const ssize_t woken = write(wake[1], "x", 1);
}

void Gate::Watch() {
    std::vector<Waiting> waiting;
    std::vector<pollfd> watched;
    while (true) {
        {
            std::scoped_lock lock(mutex);
            if (stopping) break;
            std::ranges::move(admitted, std::back_inserter(waiting));
            admitted.clear();
        }
        // The oldest go first, when too many wait.
        while (waiting.size() > kMostWaiting) {
            Close(waiting.front().socket);
            waiting.erase(waiting.begin());
        }
        const Clock::time_point now = Clock::now();
        std::erase_if(waiting, [&](const Waiting& each) {
            if (each.deadline > now) return false;
            Close(each.socket);
            return true;
        });

        watched.assign(1, {wake[0], POLLIN, 0});
        auto soonest = Clock::time_point::max();
        for (const Waiting& each : waiting) {
            watched.push_back({each.socket, POLLIN, 0});
            soonest = std::min(soonest, each.deadline);
        }
        const int timeout = waiting.empty() ? -1
                                            : static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(
                                                                   std::max(soonest - now, Clock::duration::zero()))
                                                                   .count());
        if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) break;

        if (watched[0].revents != 0) {
            std::array<char, 64> drained;
            while (read(wake[0], drained.data(), drained.size()) > 0) {
            }
        }
        std::vector<Waiting> still;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (watched[i + 1].revents == 0 || ReadInto(waiting[i])) still.push_back(std::move(waiting[i]));
        }
        waiting = std::move(still);
    }
    for (const Waiting& each : waiting) Close(each.socket);
}

bool Gate::ReadInto(Waiting& waiting) {
    std::array<char, 4096> bytes;
    const ssize_t count = recv(waiting.socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    if (count <= 0) {
        Close(waiting.socket);
        return false;
    }
    // The blank line may straddle two reads.
    const std::size_t from = waiting.head.size() < kEndOfHead.size() ? 0 : waiting.head.size() - kEndOfHead.size();
    waiting.head.append(bytes.data(), static_cast<std::size_t>(count));
    if (waiting.head.find(kEndOfHead, from) != std::string::npos) {
        {
            std::scoped_lock lock(mutex);
            ready.push_back({waiting.socket, std::move(waiting.head)});
        }
        readyChanged.notify_one();
        return false;
    }
    if (waiting.head.size() <= kLongestHead) return true;
    Close(waiting.socket);
    return false;
}

void Gate::Work() {
    while (true) {
        Ready next;
        {
            std::unique_lock lock(mutex);
            readyChanged.wait(lock, [this] { return stopping || !ready.empty(); });
            if (stopping) return;
            next = std::move(ready.front());
            ready.pop_front();
        }
        serve(next.socket, std::move(next.head));
        Close(next.socket);
    }
}

}  // namespace pemmle::backend

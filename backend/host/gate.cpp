/*
 * Collects each connection's request until it is whole, then passes it to a pool of threads that
 * answer it. A socket goes from `Admit` through a list under the mutex to `Watch`, which polls the
 * waiting sockets on one thread, and from there through the `ready` queue to a thread in `Work`.
 * `RequestBody` decides when a body has ended, by following its declared length or its chunk
 * framing without decoding the bytes. Whoever holds a socket at a given moment is the one to close
 * it, so handing it on must also drop it from the previous list.
 */
#include "backend/host/gate.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>

namespace pemmle::backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kGoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
/// The longest line of a chunked body's framing, such as a trailer: as long as a head may be.
constexpr std::size_t kLongestLine = Gate::kLongestHead;
constexpr int kHexBase = 16;
constexpr std::uint64_t kLargestSize = std::numeric_limits<std::uint64_t>::max();
constexpr int kDecimalBase = 10;

// The shutdown ends the connection itself, even if another descriptor still refers to it; closing
// alone would only give up this one.
void Close(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

bool SameName(std::string_view one, std::string_view other) {
    // Folds only the ASCII letters, so the comparison does not depend on the locale.
    auto lower = [](char each) { return each >= 'A' && each <= 'Z' ? static_cast<char>(each - 'A' + 'a') : each; };
    return std::ranges::equal(one, other, {}, lower, lower);
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t from = text.find_first_not_of(" \t");
    if (from == std::string_view::npos) return {};
    return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

/// Where the line of the first header of that name starts and ends, or nothing.
std::optional<std::pair<std::size_t, std::size_t>> HeaderLine(std::string_view head, std::string_view name) {
    // Starting at the first line end skips the request line. Each turn begins on the line end
    // before a header, and an empty line stops the search before it could reach the body.
    for (std::size_t at = head.find(kLineEnd); at != std::string_view::npos;) {
        at += kLineEnd.size();
        const std::size_t end = head.find(kLineEnd, at);
        if (end == std::string_view::npos || end == at) break;
        const std::string_view line = head.substr(at, end - at);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && SameName(Trimmed(line.substr(0, colon)), name)) {
            // The range takes in the line's own line end, so that erasing it leaves the
            // neighbouring lines intact.
            return std::pair{at, end + kLineEnd.size()};
        }
        at = end;
    }
    return std::nullopt;
}

// The answer is a view into `head`, so it must not outlive or be used after a change to that text.
// Of several headers with the same name, the first counts.
std::optional<std::string_view> HeaderValue(std::string_view head, std::string_view name) {
    const auto line = HeaderLine(head, name);
    if (!line) return std::nullopt;
    const std::string_view text = head.substr(line->first, line->second - line->first - kLineEnd.size());
    return Trimmed(text.substr(text.find(':') + 1));
}

bool ExpectsGoAhead(std::string_view head) {
    const auto expectation = HeaderValue(head, "Expect");
    return expectation && SameName(*expectation, "100-continue");
}

int HexDigit(char each) {
    if (each >= '0' && each <= '9') return each - '0';
    if (each >= 'a' && each <= 'f') return each - 'a' + kDecimalBase;
    if (each >= 'A' && each <= 'F') return each - 'A' + kDecimalBase;
    return -1;
}

}  // namespace

RequestBody::RequestBody(std::string_view head, std::size_t largest) : largest(largest) {
    const auto encoding = HeaderValue(head, "Transfer-Encoding");
    const auto length = HeaderValue(head, "Content-Length");
    // Chunked framing is looked at first, so it wins when a head carries a length as well.
    if (encoding && SameName(*encoding, "chunked")) {
        part = Part::ChunkSize;
    } else if (length) {
        // A length that is no plain number is the server's to refuse, and nothing is waited for.
        std::uint64_t declared = 0;
        for (const char digit : *length) {
            if (digit < '0' || digit > '9' || declared > kLargestSize / kDecimalBase) return;
            declared = declared * kDecimalBase + static_cast<std::uint64_t>(digit - '0');
        }
        // A length of zero leaves the part at `Whole`, so the request can be handed on as soon as
        // its head is in.
        if (declared == 0) return;
        part = Part::Length;
        left = declared;
        keeping = declared <= largest;
    }
    if (!ExpectsGoAhead(head)) return;
    // A body whose length is refused is not asked for: the refusal goes before it.
    if (!keeping) part = Part::Whole;
    awaitsGoAhead = part != Part::Whole;
}

// Stops at the end of the body, so bytes beyond it are not kept. With a largest of 10 and chunks
// of 8 and 5 bytes that come together, the second brings the payload to 13 and is still kept; the
// line break after it and all that follows are not.
std::string_view RequestBody::Take(std::string_view bytes) {
    std::size_t used = 0;
    std::size_t kept = 0;
    while (used < bytes.size() && part != Part::Whole) {
        // The bytes that carry a body over its limit are kept, so that the server sees that it is.
        const bool wasKeeping = keeping;
        if (part == Part::Length || part == Part::ChunkData) {
            // Data is taken in one run, as far as the bytes at hand or the body or chunk reach;
            // only framing goes byte by byte.
            const std::size_t run = std::min<std::uint64_t>(left, bytes.size() - used);
            used += run;
            left -= run;
            if (part == Part::ChunkData) Count(run);
            if (left == 0) part = part == Part::Length ? Part::Whole : Part::ChunkDataReturn;
        } else {
            Follow(bytes[used++]);
        }
        if (wasKeeping) kept = used;
    }
    return bytes.substr(0, kept);
}

// Only chunk data is counted, not framing. A body of declared length is judged once, in the
// constructor.
void RequestBody::Count(std::uint64_t bytes) {
    payload += bytes;
    if (payload > largest) keeping = false;
}

void RequestBody::Follow(char byte) {
    // Anything out of place ends the following, and the server then finds the body broken. A line feed belongs only
    // after a carriage return.
    const bool afterReturn =
        part == Part::ChunkSizeEnd || part == Part::ChunkDataEnd || part == Part::TrailerEnd || part == Part::LastEnd;
    if (byte == '\n' && !afterReturn) {
        part = Part::Whole;
        return;
    }
    // Moves on only if the byte is the wanted one; any other ends the following.
    auto expect = [&](char wanted, Part next) { part = byte == wanted ? next : Part::Whole; };
    auto lengthen = [&] {
        if (++lineLength > kLongestLine) part = Part::Whole;
    };
    switch (part) {
        case Part::ChunkSize:
            // The bound is checked before multiplying, so the size cannot overflow. For "1a",
            // `left` becomes 1 and then 1 * 16 + 10 = 26. It starts from 0 at each chunk, because
            // the data before it was counted down to 0.
            if (const int digit = HexDigit(byte); digit >= 0 && left <= kLargestSize / kHexBase) {
                left = left * kHexBase + static_cast<std::uint64_t>(digit);
                // Leading zeros do not make the size grow, so only the line's length bounds them.
                lengthen();
            } else if (digit >= 0 || lineLength == 0) {
                // Either the size would overflow, or the line has no digit at all.
                part = Part::Whole;
            } else {
                part = byte == '\r' ? Part::ChunkSizeEnd : Part::ChunkExtension;
            }
            break;
        case Part::ChunkExtension:
            if (byte == '\r') part = Part::ChunkSizeEnd;
            // Comes after the step above, so a line that is too long ends the following even when
            // this byte is its carriage return.
            lengthen();
            break;
        case Part::ChunkSizeEnd:
            // A size of 0 marks the last chunk, which has no data: trailers or the closing blank
            // line come next.
            expect('\n', left == 0 ? Part::TrailerStart : Part::ChunkData);
            // `ChunkSize` takes a length of 0 to mean that no digit has come yet, so it must be
            // reset before the next chunk.
            lineLength = 0;
            break;
        case Part::ChunkDataReturn: expect('\r', Part::ChunkDataEnd); break;
        case Part::ChunkDataEnd: expect('\n', Part::ChunkSize); break;
        case Part::TrailerStart:
            lineLength = 0;
            part = byte == '\r' ? Part::LastEnd : Part::Trailer;
            break;
        case Part::Trailer:
            if (byte == '\r') part = Part::TrailerEnd;
            lengthen();
            break;
        case Part::TrailerEnd: expect('\n', Part::TrailerStart); break;
        case Part::LastEnd: expect('\n', Part::Whole); break;
        case Part::Whole:
        case Part::Length:
        case Part::ChunkData: break;  // taken whole by `Take`
    }
}

Gate::Gate(Serve serveConnection, std::size_t threads, std::size_t largest)
    : serve(std::move(serveConnection)), largest(largest) {
    // The pipe must exist before the watcher starts to poll it. It does not block, so draining it
    // ends once it is empty, and a write to a full pipe returns at once, with bytes enough in it
    // to wake the watcher.
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    watcher = std::thread([this] { Watch(); });
    for (std::size_t i = 0; i < threads; ++i) workers.emplace_back([this] { Work(); });
}

Gate::~Gate() {
    {
        std::scoped_lock lock(mutex);
        // Set under the mutex, so that a worker cannot check it, miss the notification and then
        // sleep on.
        stopping = true;
    }
    readyChanged.notify_all();
    [[maybe_unused]] const ssize_t woken = write(wake[1], "x", 1);
    watcher.join();
    for (std::thread& worker : workers) worker.join();
    // With all threads joined, nobody else touches these lists and no lock is needed. The watcher
    // has closed the sockets it held itself.
    for (const Waiting& each : admitted) Close(each.socket);
    for (const Ready& each : ready) Close(each.socket);
    close(wake[0]);
    close(wake[1]);
}

void Gate::Admit(int socket) {
    {
        std::scoped_lock lock(mutex);
        admitted.push_back({.socket = socket, .deadline = Clock::now() + kHeadDeadline, .request = {}, .body = {}});
    }
    // Written after the socket is in the list, so the watcher finds it there once it wakes.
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
        // One reading of the clock serves both the expiry and the timeout, so whatever stays has a
        // deadline still ahead.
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
        // With nothing waiting, only the pipe can end the wait. Otherwise the time is rounded up:
        // 0.4 ms left gives 1, where 0 would make the loop spin until the deadline.
        const int timeout = waiting.empty() ? -1
                                            : static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(
                                                                   std::max(soonest - now, Clock::duration::zero()))
                                                                   .count());
        if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) break;

        if (watched[0].revents != 0) {
            std::array<char, 64> drained;
            // The bytes carry no meaning. Each was written after its socket was listed or
            // `stopping` was set, and the next turn looks at both.
            while (read(wake[0], drained.data(), drained.size()) > 0) {
            }
        }
        std::vector<Waiting> still;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            // Entry 0 is the pipe, so connection `i` is at `i + 1`. Errors and hang-ups are
            // reported unasked and lead to a read too, which then closes the socket. The order is
            // kept, as closing the oldest first relies on it.
            if (watched[i + 1].revents == 0 || ReadInto(waiting[i])) still.push_back(std::move(waiting[i]));
        }
        waiting = std::move(still);
    }
    for (const Waiting& each : waiting) Close(each.socket);
}

bool Gate::ReadInto(Waiting& waiting) {
    std::array<char, 4096> bytes;
    // One read a turn, so a fast sender does not keep the others waiting; what is left over makes
    // the next poll return at once.
    const ssize_t count = recv(waiting.socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    // A peer that stops sending before its request is whole gets no answer.
    if (count <= 0) {
        Close(waiting.socket);
        return false;
    }
    const std::string_view came(bytes.data(), static_cast<std::size_t>(count));
    if (waiting.body) {
        waiting.request.append(waiting.body->Take(came));
    } else {
        // The blank line may straddle two reads.
        const std::size_t from =
            waiting.request.size() < kEndOfHead.size() ? 0 : waiting.request.size() - kEndOfHead.size();
        waiting.request.append(came);
        const std::size_t end = waiting.request.find(kEndOfHead, from);
        if (end == std::string::npos && waiting.request.size() <= kLongestHead) return true;
        if (end == std::string::npos || !StartBody(waiting, end + kEndOfHead.size())) {
            Close(waiting.socket);
            return false;
        }
    }
    if (!waiting.body->IsWhole()) return true;
    HandOn(waiting);
    return false;
}

bool Gate::StartBody(Waiting& waiting, std::size_t headLength) {
    // Copied out before the request is cut down to its head, for these bytes may already belong to
    // the body.
    const std::string rest = waiting.request.substr(headLength);
    waiting.request.resize(headLength);
    // Must come before "Expect" is erased, since the constructor reads that header to decide
    // whether to ask for the body.
    RequestBody& body = waiting.body.emplace(waiting.request, largest);
    // The gate asks for the body itself, or has it refused before it comes; the server is not to ask again.
    if (ExpectsGoAhead(waiting.request)) {
        const auto line = HeaderLine(waiting.request, "Expect");
        waiting.request.erase(line->first, line->second - line->first);
    }
    waiting.request.append(body.Take(rest));
    // The body's time starts here and later reads do not extend it, so sending in trickles gains
    // nothing.
    waiting.deadline = Clock::now() + kBodyDeadline;
    if (!body.AwaitsGoAhead() || body.IsWhole()) return true;
    // A new connection has room for so little, so it goes at once or not at all.
    return send(waiting.socket, kGoAhead.data(), kGoAhead.size(), MSG_DONTWAIT | MSG_NOSIGNAL) ==
           static_cast<ssize_t>(kGoAhead.size());
}

void Gate::HandOn(Waiting& waiting) {
    {
        std::scoped_lock lock(mutex);
        // The socket now belongs to the queue. `ReadInto` answers false after this, so that the
        // watcher drops its entry.
        ready.push_back({waiting.socket, std::move(waiting.request)});
    }
    readyChanged.notify_one();
}

void Gate::Work() {
    while (true) {
        Ready next;
        {
            std::unique_lock lock(mutex);
            readyChanged.wait(lock, [this] { return stopping || !ready.empty(); });
            // Checked before the queue, so requests not yet begun are left for the destructor to
            // close.
            if (stopping) return;
            next = std::move(ready.front());
            ready.pop_front();
        }
        // Runs outside the lock, so a slow answer holds up neither the watcher nor the other
        // workers.
        serve(next.socket, std::move(next.request));
        Close(next.socket);
    }
}

}  // namespace pemmle::backend

// Where the server's connections wait until their request has come whole, head and body. One thread watches all that
// wait, so a client that sends slowly, or not at all, holds no thread that a whole request could use, and is cut off at
// a deadline.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pemmle::backend {

/// Follows the body of a request as it comes, by its head's "Content-Length" or chunked "Transfer-Encoding", to tell
/// when it is whole. A body that is too large is followed to its end all the same, so that the refusal reaches a peer
/// that is still sending, but only as much is kept as shows that it is too large.
class RequestBody {
public:
    /// `head` runs up to and with its blank line.
    RequestBody(std::string_view head, std::size_t largest);

    /// Whether the peer waits to be told to go on before it sends the body ("Expect: 100-continue"), and should be.
    bool AwaitsGoAhead() const { return awaitsGoAhead; }
    /// Follows bytes that came after the head, and answers the start of them that is kept for the request.
    std::string_view Take(std::string_view bytes);
    /// Whether nothing more is to be waited for: the body has come, or there is none, or it cannot be followed, as
    /// when its framing is broken, which the server then answers as it does.
    bool IsWhole() const { return part == Part::Whole; }

private:
    /// Where the body has come to. Each line of a chunked body ends in a carriage return and a line feed.
    enum class Part {
        Whole,
        Length,          ///< so many bytes still to come
        ChunkSize,       ///< the hexadecimal size that opens a chunk
        ChunkExtension,  ///< what follows the size on its line
        ChunkSizeEnd,    ///< the line feed after the size
        ChunkData,
        ChunkDataReturn,  ///< the line break after a chunk's data
        ChunkDataEnd,
        TrailerStart,  ///< a trailer's line, or the blank line that ends the body
        Trailer,
        TrailerEnd,  ///< the line feed after a trailer
        LastEnd,     ///< the line feed of the blank line
    };

    /// Follows the framing of a chunked body by one byte.
    void Follow(char byte);
    /// Counts payload, and stops keeping once there is more than the largest.
    void Count(std::uint64_t bytes);

    std::size_t largest;
    Part part = Part::Whole;
    std::uint64_t left = 0;     ///< of the body of known length, or of the chunk, or the size read so far
    std::uint64_t payload = 0;  ///< of all the chunks so far
    std::size_t lineLength = 0;
    bool keeping = true;
    bool awaitsGoAhead = false;
};

class Gate {
public:
    /// `serve` answers a connection whose request has come, on one of `threads` threads, and closes it. `request`
    /// holds its head, and its body when it is `largest` bytes or fewer.
    using Serve = std::function<void(int socket, std::string request)>;

    Gate(Serve serve, std::size_t threads, std::size_t largest);
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    /// Closes what waits, and lets the requests under way finish.
    ~Gate();

    /// Takes over a connection that was just accepted.
    void Admit(int socket);

    /// How long a head may take from the connection to its blank line.
    static constexpr std::chrono::milliseconds kHeadDeadline{2000};
    /// How long a body may take after its head.
    static constexpr std::chrono::milliseconds kBodyDeadline{2000};
    /// The longest head that is taken; the game's are a few hundred bytes.
    static constexpr std::size_t kLongestHead = 16 * 1024;
    /// So many wait at most; beyond that the oldest is closed.
    static constexpr std::size_t kMostWaiting = 64;

private:
    struct Waiting {
        int socket;
        std::chrono::steady_clock::time_point deadline;
        std::string request;
        /// Once the head has come.
        std::optional<RequestBody> body;
    };
    struct Ready {
        int socket;
        std::string request;
    };

    void Watch();
    /// Reads what has come; false when the connection is done with, closed or handed on.
    bool ReadInto(Waiting& waiting);
    /// Once the blank line has come: what the head says of the body, and the part of the body that came with it.
    /// False when the connection is closed.
    bool StartBody(Waiting& waiting, std::size_t headLength);
    void HandOn(Waiting& waiting);
    void Work();

    Serve serve;
    std::size_t largest;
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

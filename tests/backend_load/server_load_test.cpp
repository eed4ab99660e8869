// How the shared server holds up when many clients come at once, and when some of them stall in every way they can:
// a head or a body held back, an answer never read. Everything goes over loopback, and every case is bounded in how
// many connections it opens and how long it runs. Each case prints its figures, so that a change can be weighed.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <latch>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "backend/core/route.h"
#include "backend/host/server.h"
#include "support/temp_folder.h"

namespace pemmle::backend {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const Schema writes("CREATE TABLE IF NOT EXISTS load_writes (id TEXT)");

/// One write, each in a transaction of its own.
const Route write(Method::Post, "/load/write", [](Call& call) {
    call.db.Run("INSERT INTO load_writes VALUES (?)", {call.request.parameters.at("id")});
    return Reply{.body = "kept"};
});
const Route kept(Method::Get, "/load/kept", [](Call& call) {
    return Reply{.body = call.db.First("SELECT coalesce(group_concat(id, ' '), '') FROM load_writes")->Text(0)};
});

/// A bundle larger than any socket's buffers, so that a client that does not read it leaves most of it unsent.
constexpr std::size_t kBundleBytes = 8 << 20;
/// About what a long-played game's progress takes.
constexpr std::size_t kSaveBytes = 16 * 1024;

/// A connection of a local program to the server, which it drives a byte at a time if it likes.
class Client {
public:
    /// `receiveBuffer`, when given, is set before connecting, so that the server can send little ahead.
    explicit Client(int port, int receiveBuffer = 0) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveBuffer > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() { close(socket); }

    bool Send(std::string_view bytes) const {
        return connected &&
               send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    /// All that comes until the server closes, or until `deadline`.
    std::string ReceiveUntil(Clock::time_point deadline) {
        std::string received;
        while (connected) {
            const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
            pollfd watched{socket, POLLIN, 0};
            if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) break;
            std::array<char, 16 * 1024> bytes;
            const ssize_t count = recv(socket, bytes.data(), bytes.size(), 0);
            if (count <= 0) break;
            received.append(bytes.data(), static_cast<std::size_t>(count));
        }
        return received;
    }

    /// Whether the server has neither said anything on it nor closed it.
    bool Waiting() const {
        pollfd watched{socket, POLLIN, 0};
        return connected && poll(&watched, 1, 0) == 0;
    }

    bool connected = false;

private:
    int socket;
};

/// The status of a whole answer, or 0 for none.
int StatusOf(std::string_view answer) {
    constexpr std::string_view kStart = "HTTP/1.1 ";
    if (!answer.starts_with(kStart) || answer.find("\r\n\r\n") == std::string_view::npos) return 0;
    return std::atoi(std::string(answer.substr(kStart.size(), 3)).c_str());
}

/// Whether a refusal for being busy says when to come back.
bool SaysWhenToComeBack(std::string_view answer) {
    const std::string head(answer.substr(0, answer.find("\r\n\r\n")));
    std::string lowered = head;
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char each) { return std::tolower(each); });
    return lowered.find("\r\nretry-after:") != std::string::npos;
}

class ServerLoad : public testing::Test {
protected:
    ServerLoad() {
        std::filesystem::create_directories(folder / "bundles");
        std::ofstream(folder / "bundles" / "big", std::ios::binary) << std::string(kBundleBytes, 'b');
        server.emplace(config);
        port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
    }

    std::string Head(std::string_view method, std::string_view target, std::string_view framing = "") const {
        return fmt::format(
            "{} {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nAuthorization: Bearer {}\r\nConnection: close\r\n{}", method,
            target, port, config.token, framing);
    }
    /// A write as the game sends a save: its head, then its body, in a send of its own.
    std::pair<std::string, std::string> Write(const std::string& id) const {
        const std::string body = fmt::format("id={}&save={}", id, std::string(kSaveBytes, 's'));
        return {Head("POST", "/load/write",
                     fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
                                 body.size())),
                body};
    }

    /// The writes that the server kept.
    std::set<std::string> Kept() {
        Client client(port);
        client.Send(Head("GET", "/load/kept", "\r\n"));
        const std::string answer = client.ReceiveUntil(Clock::now() + milliseconds(10000));
        EXPECT_EQ(StatusOf(answer), Status::kOk);
        std::istringstream ids(answer.substr(std::min(answer.find("\r\n\r\n") + 4, answer.size())));
        return {std::istream_iterator<std::string>(ids), std::istream_iterator<std::string>()};
    }

    TempFolder folder;
    Config config{.dataDir = folder.Path(),
                  .assets = "assets",
                  .clock = [] { return std::int64_t{1'709'640'000}; },
                  .seed = 1,
                  .token = "a-token-for-the-load-tests"};
    std::optional<Server> server;
    int port = 0;
};

TEST_F(ServerLoad, ClientsThatStallInAnyWayHoldUpNoWholeRequest) {
    constexpr int kHalfHeads = 64;
    constexpr int kHeldBodies = 64;
    constexpr int kNeverRead = 16;
    constexpr int kWhole = 8;
    constexpr milliseconds kPatience{2500};
    constexpr milliseconds kBetweenPieces{100};
    constexpr int kSmallBuffer = 4096;

    std::vector<std::unique_ptr<Client>> stalling;
    const std::string fullHead = Head("GET", "/getTime", "\r\n");
    for (int i = 0; i < kHalfHeads; ++i) {
        stalling.emplace_back(std::make_unique<Client>(port))->Send(fullHead.substr(0, fullHead.size() / 2));
    }
    for (int i = 0; i < kHeldBodies; ++i) {
        const std::string head = Head(
            "POST", "/load/write", "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 1000\r\n\r\n");
        stalling.emplace_back(std::make_unique<Client>(port))->Send(head + "id=held");
    }
    for (int i = 0; i < kNeverRead; ++i) {
        stalling.emplace_back(std::make_unique<Client>(port, kSmallBuffer))
            ->Send(Head("GET", "/downloads/Android/big", "\r\n"));
    }
    std::this_thread::sleep_for(milliseconds(300));

    struct Outcome {
        int status = 0;
        Clock::duration took{};
    };
    std::vector<Outcome> outcomes(kWhole);
    std::vector<std::thread> askers;
    for (int i = 0; i < kWhole; ++i) {
        askers.emplace_back([&, i] {
            const auto start = Clock::now();
            Client client(port);
            const auto [head, body] = Write(fmt::format("whole-{}", i));
            client.Send(head);
            std::this_thread::sleep_for(kBetweenPieces);
            client.Send(body);
            outcomes[i].status = StatusOf(client.ReceiveUntil(start + kPatience));
            outcomes[i].took = Clock::now() - start;
        });
    }
    for (std::thread& each : askers) each.join();

    const int answered = static_cast<int>(std::ranges::count_if(
        outcomes, [&](const Outcome& each) { return each.status == Status::kOk && each.took < kPatience; }));
    const auto slowest = std::ranges::max(outcomes, {}, &Outcome::took).took;
    // Answered behind them, not after the server had cut them off.
    const auto stillStalling = std::count_if(stalling.begin(), stalling.begin() + kHalfHeads + kHeldBodies,
                                             [](const auto& each) { return each->Waiting(); });
    fmt::print(
        "behind {} half heads, {} held bodies and {} that never read: {} of {} whole requests answered within "
        "{} ms, the slowest after {} ms; {} half heads and held bodies still waiting\n",
        kHalfHeads, kHeldBodies, kNeverRead, answered, kWhole, kPatience.count(),
        std::chrono::duration_cast<milliseconds>(slowest).count(), stillStalling);
    EXPECT_EQ(answered, kWhole);
    EXPECT_EQ(stillStalling, kHalfHeads + kHeldBodies);
}

TEST_F(ServerLoad, ACrowdOfWritersIsAnsweredAndEveryAcceptedWriteKept) {
    constexpr int kWriters = 200;
    constexpr auto kFor = std::chrono::seconds(10);
    constexpr int kMostEach = 400;  ///< so that a fast server does not make the case unbounded in count
    constexpr milliseconds kPatience{5000};

    std::mutex mutex;
    std::vector<std::string> accepted;
    int busy = 0;
    int busyWithoutRetry = 0;
    int unanswered = 0;
    int other = 0;
    std::vector<std::thread> writers;
    const auto until = Clock::now() + kFor;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([&, writer] {
            for (int n = 0; n < kMostEach && Clock::now() < until; ++n) {
                const std::string id = fmt::format("w{}-{}", writer, n);
                Client client(port);
                const auto [head, body] = Write(id);
                client.Send(head);
                client.Send(body);
                const std::string answer = client.ReceiveUntil(Clock::now() + kPatience);
                const int status = StatusOf(answer);
                std::scoped_lock lock(mutex);
                if (status == Status::kOk) {
                    accepted.push_back(id);
                } else if (status == 503) {
                    ++busy;
                    if (!SaysWhenToComeBack(answer)) ++busyWithoutRetry;
                } else if (status == 0) {
                    ++unanswered;
                } else {
                    ++other;
                }
            }
        });
    }
    for (std::thread& each : writers) each.join();

    const std::set<std::string> stored = Kept();
    const auto lost = std::ranges::count_if(accepted, [&](const std::string& id) { return !stored.contains(id); });
    const int sent = static_cast<int>(accepted.size()) + busy + unanswered + other;
    fmt::print(
        "{} writers for {} s on new connections: {} sent, {} answered 200 ({} of them not kept), {} answered 503, "
        "{} closed or timed out unanswered, {} other\n",
        kWriters, kFor.count(), sent, accepted.size(), lost, busy, unanswered, other);
    EXPECT_EQ(unanswered, 0);
    // Each writer holds one connection at a time, well within what the server serves.
    EXPECT_EQ(busy, 0);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(busyWithoutRetry, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_GT(accepted.size(), 0U);
}

TEST_F(ServerLoad, ACrowdBeyondWhatIsServedWellIsToldToComeBack) {
    // Each connection takes a descriptor here and one in the server.
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    const std::size_t most = Server::kMostConnections;
    if (descriptors.rlim_cur < 2 * most + 64) GTEST_SKIP() << "too few file descriptors for a crowd";

    struct Case {
        std::size_t idle;
        std::vector<int> statuses;
    };
    // Beyond the most that are open, a request waits to be accepted until an idle one is closed, and is answered then.
    const std::vector<Case> cases{
        {Server::kBusyConnections - 1, {Status::kOk}},
        {Server::kBusyConnections, {Status::kUnavailable}},
        {most + 32, {Status::kOk, Status::kUnavailable}},
    };
    const std::string fullHead = Head("GET", "/getTime", "\r\n");
    std::vector<std::unique_ptr<Client>> idle;
    for (const Case& each : cases) {
        while (idle.size() < each.idle) {
            idle.emplace_back(std::make_unique<Client>(port))->Send(fullHead.substr(0, fullHead.size() / 2));
        }
        std::this_thread::sleep_for(milliseconds(300));
        Client client(port);
        client.Send(fullHead);
        const std::string answer = client.ReceiveUntil(Clock::now() + milliseconds(8000));
        const int status = StatusOf(answer);
        fmt::print("behind {} idle connections: {}\n", each.idle, status);
        EXPECT_THAT(each.statuses, testing::Contains(status)) << each.idle;
        if (status == Status::kUnavailable) EXPECT_TRUE(SaysWhenToComeBack(answer)) << each.idle;
    }
}

TEST_F(ServerLoad, ManyConnectsAtOnceAreAnsweredPromptly) {
    constexpr int kConnects = 60;
    constexpr milliseconds kPatience{5000};
    constexpr milliseconds kWanted{100};

    std::vector<Clock::duration> took(kConnects, Clock::duration::max());
    std::latch ready(kConnects);
    std::vector<std::thread> connecting;
    for (int i = 0; i < kConnects; ++i) {
        connecting.emplace_back([&, i] {
            const std::string request = Head("GET", "/getTime", "\r\n");
            ready.arrive_and_wait();
            const auto start = Clock::now();
            Client client(port);
            client.Send(request);
            if (StatusOf(client.ReceiveUntil(start + kPatience)) == Status::kOk) took[i] = Clock::now() - start;
        });
    }
    for (std::thread& each : connecting) each.join();

    std::ranges::sort(took);
    // The 99th percentile of 60 is the slowest but for a fraction.
    const std::size_t at = (took.size() * 99 + 99) / 100 - 1;
    const bool allAnswered = took.back() != Clock::duration::max();
    fmt::print("{} connects at once: p99 {} ms, median {} ms, all answered: {}\n", kConnects,
               std::chrono::duration_cast<milliseconds>(took[at]).count(),
               std::chrono::duration_cast<milliseconds>(took[took.size() / 2]).count(), allAnswered);
    EXPECT_TRUE(allAnswered);
    EXPECT_LT(took[at], kWanted);
}

TEST(ServerNearItsDescriptorLimit, KeepsDescriptorsForTheFilesItServes) {
    // The server runs in a process of its own, whose limit does not count the clients' sockets and cannot be raised.
    constexpr rlim_t kDescriptors = 200;
    constexpr int kCrowd = 250;
    constexpr std::size_t kBundle = 100'000;
    TempFolder folder;
    std::filesystem::create_directories(folder / "bundles");
    std::ofstream(folder / "bundles" / "small", std::ios::binary) << std::string(kBundle, 'b');
    const Config config{.dataDir = folder.Path(),
                        .assets = "assets",
                        .clock = [] { return std::int64_t{1'709'640'000}; },
                        .seed = 1,
                        .token = "a-token-for-the-load-tests"};
    std::array<int, 2> portPipe{};
    std::array<int, 2> stopPipe{};
    ASSERT_EQ(pipe(portPipe.data()), 0);
    ASSERT_EQ(pipe(stopPipe.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(portPipe[0]);
        close(stopPipe[1]);
        const rlimit few{kDescriptors, kDescriptors};
        setrlimit(RLIMIT_NOFILE, &few);
        int port = 0;
        {
            const Server server(config);
            port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
            ::write(portPipe[1], &port, sizeof port);
            char ignored = 0;
            ::read(stopPipe[0], &ignored, 1);
        }
        _exit(0);
    }
    close(portPipe[1]);
    close(stopPipe[0]);
    int port = 0;
    ASSERT_EQ(::read(portPipe[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    const std::string request = fmt::format(
        "GET /downloads/Android/small HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nAuthorization: Bearer {}\r\n"
        "Connection: close\r\n\r\n",
        port, config.token);

    // Its head comes whole only once the crowd has taken every connection that the server opens.
    Client asking(port);
    asking.Send(request.substr(0, request.size() / 2));
    std::this_thread::sleep_for(milliseconds(100));
    std::vector<std::unique_ptr<Client>> crowd;
    for (int i = 0; i < kCrowd; ++i)
        crowd.emplace_back(std::make_unique<Client>(port))->Send("GET /getTime HTTP/1.1\r\n");
    std::this_thread::sleep_for(milliseconds(300));
    asking.Send(request.substr(request.size() / 2));
    const std::string answer = asking.ReceiveUntil(Clock::now() + milliseconds(5000));
    const std::size_t bodyAt = std::min(answer.find("\r\n\r\n") + 4, answer.size());
    const int status = StatusOf(answer);
    fmt::print("with {} descriptors, behind {} idle connections: {}, {} bytes of {}\n", kDescriptors, kCrowd, status,
               answer.size() - bodyAt, kBundle);

    close(stopPipe[1]);
    int ended = 0;
    waitpid(child, &ended, 0);
    // Either the whole bundle or a refusal to come back: never a part of it that passes for the whole.
    if (status == Status::kOk) {
        EXPECT_EQ(answer.size() - bodyAt, kBundle);
    } else {
        EXPECT_EQ(status, Status::kUnavailable);
        EXPECT_TRUE(SaysWhenToComeBack(answer));
    }
    EXPECT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 0);
}

}  // namespace
}  // namespace pemmle::backend

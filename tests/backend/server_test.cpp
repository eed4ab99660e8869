// What the backend does for every route: transactions, limits and ranges, over real sockets and inside the caller's
// process alike; and the door that only the sockets have.
#include "backend/host/server.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>
#include <utility>

#include "backend/backend_test.h"
#include "backend/core/direct.h"

namespace pemmle::backend {
namespace {

const Schema notes("CREATE TABLE IF NOT EXISTS notes (text TEXT)");

/// Stores its parameter first, and only then finds out whether it should have.
const Route note(Method::Post, "/test/note", [](Call& call) {
    call.db.Run("INSERT INTO notes VALUES (?)", {call.request.parameters.at("text")});
    if (call.request.parameters.contains("fail")) throw BadRequest("as asked");
    return Reply{.body = call.db.First("SELECT group_concat(text) FROM notes")->Text(0)};
});
const Route echo(Method::Get, "/test/echo/*", [](Call& call) { return Reply{.body = call.request.path}; });
const Route fields(Method::Post, "/test/fields/*", [](Call& call) {
    std::string listed = call.request.path;
    for (const auto& [name, value] : call.request.parameters) listed += fmt::format("|{}={}", name, value);
    return Reply{.body = listed};
});

/// What goes with a request. By default it is the game's own: the token, and the Host that curl takes from the address.
struct Sending {
    std::string body;  ///< a form, unless a header says otherwise; with a body, the request is a POST
    std::vector<std::string> headers;
    bool withToken = true;
    std::chrono::milliseconds patience{0};  ///< for the whole request; none unless given
};

struct Fetched {
    int status = 0;
    std::string body;
    bool challenged = false;  ///< asked for a token, as a refusal for the lack of one should
    std::string contentRange;
};

/// A server over real sockets. A backend holds its data alone, so the fixture has no other one on the same folder.
class Served : public testing::Test {
protected:
    Fetched Fetch(const std::string& path, const Sending& sending = {}) {
        Fetched reply;
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
        const std::string authorization = "Authorization: Bearer " + config.token;
        if (sending.withToken) headers.reset(curl_slist_append(headers.release(), authorization.c_str()));
        for (const std::string& header : sending.headers) {
            headers.reset(curl_slist_append(headers.release(), header.c_str()));
        }
        const curl_write_callback keep = [](char* bytes, std::size_t, std::size_t count, void* text) {
            static_cast<std::string*>(text)->append(bytes, count);
            return count;
        };
        const curl_write_callback keepHeader = [](char* bytes, std::size_t, std::size_t count, void* reply) {
            const std::string_view line(bytes, count);
            auto* fetched = static_cast<Fetched*>(reply);
            if (line.starts_with("WWW-Authenticate: Bearer")) fetched->challenged = true;
            constexpr std::string_view kRange = "Content-Range: ";
            if (line.starts_with(kRange))
                fetched->contentRange = line.substr(kRange.size(), line.find('\r') - kRange.size());
            return count;
        };
        curl_easy_setopt(curl.get(), CURLOPT_URL, (server->Url() + path).c_str());
        curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, keep);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
        curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, keepHeader);
        curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &reply);
        if (!sending.body.empty()) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, sending.body.c_str());
        if (sending.patience.count() > 0) {
            curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(sending.patience.count()));
        }
        curl_easy_perform(curl.get());
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        return reply;
    }

    std::string Port() const { return server->Url().substr(server->Url().rfind(':') + 1); }

    TempFolder folder;
    Config config{.dataDir = folder.Path(),
                  .assets = "assets",
                  .clock = [] { return std::int64_t{1'709'640'000}; },  // 2024-03-05 12:00 UTC
                  .seed = 1,
                  .token = "a-token-for-the-tests"};
    std::optional<Server> server{std::in_place, config};
};

/// The way in that the game takes to a server: over HTTP, or inside its own process for the built-in one.
enum class Way { OverHttp, InProcess };

class EitherWay : public Served, public testing::WithParamInterface<Way> {
protected:
    EitherWay() {
        if (!OverHttp()) {
            server.reset();
            direct.emplace(config);
        }
    }

    bool OverHttp() const { return GetParam() == Way::OverHttp; }

    /// As curl would send it, so that both ways are asked the same.
    Fetched Fetch(const std::string& path, const Sending& sending = {}) {
        if (OverHttp()) return Served::Fetch(path, sending);
        DirectRequest request{
            .method = sending.body.empty() ? Method::Get : Method::Post, .target = path, .body = sending.body};
        for (const std::string& header : sending.headers) {
            const std::size_t colon = header.find(':');
            request.headers.emplace_back(
                header.substr(0, colon),
                header.substr(std::min(header.find_first_not_of(' ', colon + 1), header.size())));
        }
        auto typed = [](const auto& header) { return header.first == "Content-Type"; };
        if (!sending.body.empty() && std::ranges::none_of(request.headers, typed)) {
            request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
        }
        const Reply reply = AnswerDirectly(*direct, request);
        return {.status = reply.status, .body = reply.body, .contentRange = reply.contentRange};
    }

    void Restart() {
        if (OverHttp()) {
            server.emplace(config);
        } else {
            direct.emplace(config);
        }
    }

    std::optional<Service> direct;
};

INSTANTIATE_TEST_SUITE_P(Both, EitherWay, testing::Values(Way::OverHttp, Way::InProcess),
                         [](const auto& way) { return way.param == Way::OverHttp ? "OverHttp" : "InProcess"; });

TEST_P(EitherWay, KeepsWhatSucceededAcrossARestartAndNothingElse) {
    EXPECT_EQ(Fetch("/test/note", {.body = "text=a%20b"}).body, "a b");
    EXPECT_EQ(Fetch("/test/note?fail=1", {.body = "text=lost"}).status, Status::kBadRequest);

    const std::string huge = "text=" + std::string(2 << 20, 'x');
    EXPECT_EQ(Fetch("/test/note", {.body = huge}).status, Status::kTooLarge);
    if (OverHttp()) {
        EXPECT_NE(Fetch("/test/note", {.body = huge, .headers = {"Transfer-Encoding: chunked"}}).status, Status::kOk);
    }

    Restart();
    EXPECT_EQ(Fetch("/test/note", {.body = "text=c"}).body, "a b,c");
}

TEST_P(EitherWay, RoutesByMethodAndPathAndServesRanges) {
    EXPECT_EQ(Fetch("/getTime").body, R"({"code":200,"data":1709640000})");
    EXPECT_EQ(Fetch("/getTime", {.body = "x"}).status, Status::kNotFound);
    EXPECT_EQ(Fetch("/getTime/more").status, Status::kNotFound);

    const Fetched rest = Fetch("/test/echo/file", {.headers = {"Range: bytes=11-"}});
    EXPECT_EQ(rest.status, Status::kPartialContent);
    EXPECT_EQ(rest.body, "file");
    EXPECT_EQ(rest.contentRange, "bytes 11-14/15") << "a download that resumes learns which bytes it was sent";
    const Fetched beyond = Fetch("/test/echo/file", {.headers = {"Range: bytes=15-"}});
    EXPECT_EQ(beyond.status, Status::kRangeNotSatisfiable);
    EXPECT_EQ(beyond.contentRange, "bytes */15");
}

TEST_P(EitherWay, ReadsThePathTheQueryAndTheForm) {
    EXPECT_EQ(Fetch("/test/fields/a%20b+c?x=1+2&y=%26&x=3", {.body = "z=%C3%A9&x=5&y"}).body,
              "/test/fields/a b+c|x=1 2|y=&|z=é")
        << "the query comes first, and the first of a name counts";
    EXPECT_EQ(Fetch("/test/fields/json?x=1", {.body = "z=2", .headers = {"Content-Type: application/json"}}).body,
              "/test/fields/json|x=1")
        << "only a form's body holds fields";
}

TEST_P(EitherWay, TakesJsonOnlyAsJson) {
    const std::string ask = R"({"mId":103,"DeviceId":"a"})";
    for (const char* type : {"text/plain", "application/x-www-form-urlencoded", "application/jsonp"}) {
        EXPECT_EQ(Fetch("/rank/api", {.body = ask, .headers = {fmt::format("Content-Type: {}", type)}}).status,
                  Status::kUnsupportedType)
            << type;
    }
    EXPECT_EQ(Fetch("/rank/api", {.body = ask}).status, Status::kUnsupportedType) << "curl's form";
    for (const char* type : {"application/json", "Application/JSON; charset=utf-8"}) {
        EXPECT_EQ(Fetch("/rank/api", {.body = ask, .headers = {fmt::format("Content-Type: {}", type)}}).status,
                  Status::kOk)
            << type;
    }
}

TEST(DirectAnswers, CutOutTheRangeAskedFor) {
    struct Case {
        const char* range;
        int status;
        const char* body;
    };
    const std::vector<Case> cases{
        {"bytes=1-3", Status::kPartialContent, "ell"},
        {"bytes=1-99", Status::kPartialContent, "ello"},
        {"BYTES=0-0", Status::kPartialContent, "h"},
        {"bytes=-2", Status::kPartialContent, "lo"},
        {"bytes=-9", Status::kPartialContent, "hello"},
        {"bytes=5-", Status::kRangeNotSatisfiable, ""},
        {"bytes=-0", Status::kRangeNotSatisfiable, ""},
        {"bytes=3-1", Status::kOk, "hello"},
        {"bytes=0-1,3-", Status::kOk, "hello"},
        {"bytes=x-", Status::kOk, "hello"},
        {"lines=1-", Status::kOk, "hello"},
    };
    for (const Case& each : cases) {
        const Reply cut = CutRange({.body = "hello"}, each.range);
        EXPECT_EQ(cut.status, each.status) << each.range;
        EXPECT_EQ(cut.body, each.body) << each.range;
    }
    EXPECT_EQ(CutRange({.status = Status::kNotFound, .body = "none"}, "bytes=1-").body, "none");
}

TEST(DirectAnswers, DecodeFieldsAsForms) {
    std::map<std::string, std::string> fields;
    AddFields("a=1&b=x+y%21&&=2&c&d=%zz%4&a=3", fields);
    EXPECT_THAT(fields, testing::ElementsAre(testing::Pair("a", "1"), testing::Pair("b", "x y!"),
                                             testing::Pair("c", ""), testing::Pair("d", "%zz%4")));
    EXPECT_EQ(Unescaped("a+b%2Fc%", false), "a+b/c%");
}

TEST_F(Served, APortThatIsTakenIsAnError) {
    TempFolder other;
    Config elsewhere = config;
    elsewhere.dataDir = other.Path();
    EXPECT_THROW(Server(elsewhere, std::stoi(Port())), std::runtime_error);
}

/// A local program that opens connections, sends the start of their heads a byte at a time, and then stalls.
class SlowClients {
public:
    SlowClients(int port, int count) {
        for (int i = 0; i < count; ++i) {
            const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
            inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
            EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            sockets.push_back(socket);
        }
        sender = std::thread([this] {
            const std::string head = "PUT /ZellRegister HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n";
            for (std::size_t at = 0; at < kTrickled && !stop; ++at) {
                for (int socket : sockets) send(socket, &head[at], 1, MSG_NOSIGNAL);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~SlowClients() {
        stop = true;
        sender.join();
        for (int socket : sockets) close(socket);
    }

    /// How many the server has closed, waiting up to `patience` for each.
    int ClosedByServer(std::chrono::milliseconds patience) {
        int closed = 0;
        for (int socket : sockets) {
            pollfd watched{socket, POLLIN, 0};
            char byte = 0;
            if (poll(&watched, 1, static_cast<int>(patience.count())) > 0 && recv(socket, &byte, 1, 0) <= 0) ++closed;
        }
        return closed;
    }

private:
    static constexpr std::size_t kTrickled = 10;

    std::vector<int> sockets;
    std::atomic<bool> stop = false;
    std::thread sender;
};

TEST_F(Served, ClientsThatSendSlowlyHoldUpNoWholeRequestAndAreCutOff) {
    SlowClients slow(std::stoi(Port()), 8);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch("/getTime").status, Status::kOk);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1000));
    EXPECT_EQ(slow.ClosedByServer(std::chrono::seconds(Server::kIdleSeconds + 2)), 8);
}

/// A local program that speaks to the server over a socket of its own, a part at a time.
class RawClient {
public:
    explicit RawClient(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (socket < 0) {
            ADD_FAILURE() << "no socket: " << std::strerror(errno);
            return;
        }
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    RawClient(RawClient&& other) noexcept : socket(std::exchange(other.socket, -1)) {}
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    RawClient& operator=(RawClient&&) = delete;
    ~RawClient() {
        if (socket >= 0) close(socket);
    }

    void Send(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// What comes until `until` has, or the server closes, or `patience` has passed.
    std::string Receive(std::chrono::milliseconds patience, std::string_view until = {}) {
        const auto stop = std::chrono::steady_clock::now() + patience;
        std::string received;
        while (until.empty() || received.find(until) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(stop - std::chrono::steady_clock::now());
            pollfd watched{socket, POLLIN, 0};
            if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) break;
            std::array<char, 4096> bytes;
            const ssize_t count = recv(socket, bytes.data(), bytes.size(), 0);
            if (count <= 0) {
                closed = true;
                break;
            }
            received.append(bytes.data(), static_cast<std::size_t>(count));
        }
        return received;
    }
    bool WasClosed() const { return closed; }

private:
    int socket;
    bool closed = false;
};

/// The head of a request to the route that keeps notes, as a program other than curl might send it.
std::string NoteHead(const std::string& port, const std::string& token, const std::string& framing) {
    return fmt::format(
        "POST /test/note HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nAuthorization: Bearer {}\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n{}\r\n\r\n",
        port, token, framing);
}

TEST_F(Served, ClientsThatHoldTheirBodiesHoldUpNoWholeRequestAndAreCutOff) {
    // Each way of holding a body back, many times over: more than the server has threads, and most of what may wait.
    const std::vector<std::string> holds{
        NoteHead(Port(), config.token, "Content-Length: 1000"),
        NoteHead(Port(), config.token, "Transfer-Encoding: chunked") + "a\r\ntext=",
        NoteHead(Port(), config.token, "Content-Length: 10\r\nExpect: 100-continue"),
    };
    constexpr int kEach = 11;
    std::vector<RawClient> holding;
    for (int i = 0; i < kEach; ++i) {
        for (const std::string& hold : holds) holding.emplace_back(std::stoi(Port())).Send(hold);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch("/getTime", {.patience = std::chrono::milliseconds(2500)}).status, Status::kOk);
    EXPECT_EQ(Fetch("/test/note", {.body = "text=whole", .patience = std::chrono::milliseconds(2500)}).body, "whole");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(2500));

    int closed = 0;
    for (RawClient& each : holding) {
        each.Receive(std::chrono::seconds(Server::kIdleSeconds + 1));
        closed += each.WasClosed() ? 1 : 0;
    }
    EXPECT_EQ(closed, static_cast<int>(holding.size()));
    EXPECT_EQ(Fetch("/test/note", {.body = "text=after"}).body, "whole,after") << "no held body was taken";
}

TEST_F(Served, ABodyThatComesInPartsIsTakenWhole) {
    struct Case {
        const char* name;
        std::string framing;
        std::vector<std::string> parts;
        const char* note;
        bool goAhead = false;  ///< waits for the server's go-ahead before the body
    };
    const std::vector<Case> cases{
        {"of a length", "Content-Length: 11", {"text=", "length"}, "length"},
        {"in chunks, with an extension",
         "Transfer-Encoding: chunked",
         {"5;part=1\r\ntext=\r\n", "6\r\nchunks\r\n0\r\n\r\n"},
         "chunks"},
        {"after the go-ahead", "Content-Length: 11\r\nExpect: 100-continue", {"text=", "waited"}, "waited", true},
    };
    std::string notes;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RawClient client(std::stoi(Port()));
        client.Send(NoteHead(Port(), config.token, each.framing));
        std::string answer;
        if (each.goAhead) {
            answer = client.Receive(std::chrono::milliseconds(1000), "\r\n\r\n");
            EXPECT_EQ(answer, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        for (const std::string& part : each.parts) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            client.Send(part);
        }
        answer += client.Receive(std::chrono::milliseconds(2000));
        notes += (notes.empty() ? "" : ",") + std::string(each.note);
        EXPECT_THAT(answer,
                    testing::StartsWith(each.goAhead ? "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200" : "HTTP/1.1 200"));
        EXPECT_THAT(answer, testing::EndsWith("\r\n\r\n" + notes));
    }
}

TEST_F(Served, ASecondServerOnTheSameDataIsRefusedAndABusyPortIsNamed) {
    EXPECT_THAT([&] { Server second(config); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("Another server"), testing::HasSubstr(folder.Path().string()))));
    TempFolder other;
    Config elsewhere = config;
    elsewhere.dataDir = other.Path();
    EXPECT_THAT([&] { Server(elsewhere, std::stoi(Port())); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                    testing::HasSubstr("127.0.0.1:" + Port()), testing::HasSubstr("another program is listening"))));
}

TEST(ServerPort, OneKeptForTheSystemIsNamedSo) {
    constexpr int kSystemPort = 80;
    std::ifstream unprivileged("/proc/sys/net/ipv4/ip_unprivileged_port_start");
    int firstFree = 0;
    if (getuid() != 0 || !(unprivileged >> firstFree) || firstFree <= kSystemPort) {
        GTEST_SKIP() << "needs root, to try it as another user, and a system that keeps low ports to itself";
    }
    TempFolder folder;
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    const Config config{.dataDir = folder.Path(), .clock = [] { return std::int64_t{0}; }, .token = NewToken()};
    auto asNobody = [&] {
        constexpr uid_t kNobody = 65534;
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) std::exit(3);
        try {
            Server server(config, kSystemPort);
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
            std::exit(1);
        }
        std::exit(0);
    };
    EXPECT_EXIT(asNobody(), testing::ExitedWithCode(1), "127.0.0.1:80: only the system may use ports below 1024");
}

TEST_F(Served, AnswersOnlyTheGameByItsOwnName) {
    struct Case {
        std::string why;
        Sending sending;
        int status;
    };
    const std::vector<Case> cases{
        {"the game", {}, Status::kOk},
        {"by another loopback name", {.headers = {"Host: LocalHost:" + Port()}}, Status::kOk},
        {"by the IPv6 loopback", {.headers = {"Host: [::1]:" + Port()}}, Status::kOk},
        {"a renamed site", {.headers = {"Host: evil.example:" + Port()}}, Status::kForbidden},
        {"another port", {.headers = {"Host: 127.0.0.1:1"}}, Status::kForbidden},
        {"no Host", {.headers = {"Host:"}}, Status::kForbidden},
        {"a web page", {.headers = {"Origin: http://evil.example"}}, Status::kForbidden},
        {"even one of ours", {.headers = {"Origin: " + server->Url()}}, Status::kForbidden},
        {"no token", {.withToken = false}, Status::kUnauthorized},
        {"a wrong token",
         {.headers = {"Authorization: Bearer a-token-for-the-tesTs"}, .withToken = false},
         Status::kUnauthorized},
        {"a token cut short",
         {.headers = {"Authorization: Bearer a-token-for-the"}, .withToken = false},
         Status::kUnauthorized},
        {"a longer token",
         {.headers = {"Authorization: Bearer a-token-for-the-tests2"}, .withToken = false},
         Status::kUnauthorized},
        {"the token as a password",
         {.headers = {"Authorization: Basic a-token-for-the-tests"}, .withToken = false},
         Status::kUnauthorized},
        {"a wrong token as well", {.headers = {"Authorization: Bearer x"}}, Status::kUnauthorized},
    };
    for (const Case& each : cases) {
        const Fetched reply = Fetch("/getTime", each.sending);
        EXPECT_EQ(reply.status, each.status) << each.why;
        EXPECT_EQ(reply.challenged, each.status == Status::kUnauthorized) << each.why;
        EXPECT_EQ(reply.body.find(config.token), std::string::npos) << each.why;
    }
}

TEST_F(Served, ARefusedRequestChangesNothing) {
    EXPECT_EQ(Fetch("/test/note", {.body = "text=theirs", .withToken = false}).status, Status::kUnauthorized);
    EXPECT_EQ(Fetch("/test/note", {.body = "text=theirs", .headers = {"Origin: null"}}).status, Status::kForbidden);
    EXPECT_EQ(Fetch("/test/note", {.body = "text=ours"}).body, "ours");
}

TEST(ServerToken, IsNeededAndHardToGuess) {
    TempFolder folder;
    for (const char* token : {"", "short", "sixteen-letters!", "with a space in it", "with a\nline break in it"}) {
        const Config config{.dataDir = folder.Path(), .clock = [] { return std::int64_t{0}; }, .token = token};
        EXPECT_EQ(TokenProblem(token).has_value(), std::string_view(token) != "sixteen-letters!") << token;
        if (TokenProblem(token)) EXPECT_THROW(Server{config}, std::runtime_error) << token;
    }
    const std::string token = NewToken();
    EXPECT_THAT(token, testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_NE(NewToken(), token);
    EXPECT_EQ(TokenProblem(token), std::nullopt);
}

}  // namespace
}  // namespace pemmle::backend

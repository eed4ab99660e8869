// What the backend does for every route: transactions, limits and ranges, over real sockets.
#include "backend/host/server.h"

#include <curl/curl.h>

#include "backend/backend_test.h"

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

class Served : public BackendTest {
protected:
    /// A POST when there is a body.
    Reply Fetch(const std::string& path, const std::string& body = "", const char* header = "Accept: */*") {
        Reply reply;
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
        curl_slist headers{const_cast<char*>(header), nullptr};
        const curl_write_callback keep = [](char* bytes, std::size_t, std::size_t count, void* text) {
            static_cast<std::string*>(text)->append(bytes, count);
            return count;
        };
        curl_easy_setopt(curl.get(), CURLOPT_URL, (server->Url() + path).c_str());
        curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, &headers);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, keep);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
        if (!body.empty()) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_perform(curl.get());
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        return reply;
    }

    std::optional<Server> server{std::in_place, config};
};

TEST_F(Served, KeepsWhatSucceededAcrossARestartAndNothingElse) {
    EXPECT_EQ(Fetch("/test/note", "text=a%20b").body, "a b");
    EXPECT_EQ(Fetch("/test/note?fail=1", "text=lost").status, Status::kBadRequest);

    const std::string huge = "text=" + std::string(2 << 20, 'x');
    EXPECT_EQ(Fetch("/test/note", huge).status, Status::kTooLarge);
    EXPECT_NE(Fetch("/test/note", huge, "Transfer-Encoding: chunked").status, Status::kOk);

    server.emplace(config);
    EXPECT_EQ(Fetch("/test/note", "text=c").body, "a b,c");
}

TEST_F(Served, RoutesByMethodAndPathAndServesRanges) {
    EXPECT_EQ(Fetch("/getTime").body, R"({"code":200,"data":1709640000})");
    EXPECT_EQ(Fetch("/getTime", "x").status, Status::kNotFound);
    EXPECT_EQ(Fetch("/getTime/more").status, Status::kNotFound);

    const Reply rest = Fetch("/test/echo/file", "", "Range: bytes=11-");
    EXPECT_EQ(rest.status, 206);
    EXPECT_EQ(rest.body, "file");
}

TEST_F(Served, APortThatIsTakenIsAnError) {
    const int port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
    EXPECT_THROW(Server(config, port), std::runtime_error);
}

}  // namespace
}  // namespace pemmle::backend

// The warehouse keeps good rows, refuses others in words that cannot pass for success, and stays bounded.
#include "backend_test.h"

namespace pemmle::backend {
namespace {

constexpr char kRowPath[] = "/Pelk/Zell/bq";
constexpr char kBatchPath[] = "/newvexly/insertbq/putMultipleData";

/// The rows kept, oldest first. The service holds its file alone, so they are read through it.
const Route kept(Method::Get, "/test/kept", [](Call& call) {
    Json rows = Json::array();
    for (const Row& row : call.db.Run("SELECT row FROM reports ORDER BY id")) rows.push_back(row.Text(0));
    return JsonReply(rows);
});

class Reports : public BackendTest {
protected:
    std::string Post(const char* path, std::string rows) {
        return service.Answer({.method = Method::Post, .path = path, .parameters = {{"row", std::move(rows)}}}).body;
    }

    std::vector<std::string> Kept() {
        return Json::parse(service.Answer({.method = Method::Get, .path = "/test/kept"}).body);
    }
};

TEST_F(Reports, RowsAreKeptSinglyAndInBatches) {
    EXPECT_EQ(Post(kRowPath, R"({"id":null,"table":"it's"})"), "ok");
    EXPECT_EQ(Post(kBatchPath, R"([{"table":"A"}, {"table":"B"}])"), "ok");
    EXPECT_THAT(Kept(), testing::ElementsAre(R"({"id":null,"table":"it's"})", R"({"table":"A"})", R"({"table":"B"})"));
}

TEST_F(Reports, ARefusalKeepsNothingAndNeverReadsAsSuccess) {
    const std::pair<const char*, const char*> refused[] = {
        {kRowPath, "broken {"},
        {kRowPath, R"({"token":1})"},
        {kRowPath, R"({"table":7})"},
        {kRowPath, R"({"table":"book","nested":{}})"},
        {kRowPath, R"([{"table":"book"}])"},
        {kBatchPath, R"({"table":"book"})"},
        {kBatchPath, R"([{"table":"book"}, 7])"},
    };
    for (auto [path, rows] : refused) EXPECT_THAT(Post(path, rows), testing::Not(testing::HasSubstr("ok"))) << rows;
    EXPECT_THAT(Kept(), testing::IsEmpty());
}

TEST_F(Reports, OnlyTheLatestAreKept) {
    Json rows = Json::array();
    for (int i = 1; i <= 2003; ++i) rows.push_back({{"n", i}, {"table", "A"}});
    Post(kBatchPath, rows.dump());
    const auto kept = Kept();
    ASSERT_EQ(kept.size(), 2000);
    EXPECT_EQ(Json::parse(kept.front())["n"], 4);
}

}  // namespace
}  // namespace pemmle::backend

// The backend's data file when it is damaged or cannot be kept.
#include <fstream>
#include <sstream>

#include "backend/backend_test.h"
#include "support/unwritable.h"

namespace pemmle::backend {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

void Overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(at);
    stream << bytes;
}

const Schema bulk("CREATE TABLE IF NOT EXISTS bulk (bytes BLOB)");

/// As on a full disk: the file may not grow.
const Route fill(Method::Post, "/test/fill", [](Call& call) {
    const std::int64_t pages = call.db.First("PRAGMA page_count")->Int(0);
    call.db.RunScript(fmt::format("PRAGMA max_page_count = {}", pages).c_str());
    call.db.Run("INSERT INTO bulk VALUES (?)", {std::string(100'000, 'x')});
    return Success();
});

class DataFile : public testing::Test {
protected:
    /// Starts the backend, registers a device with it and answers whether it was new.
    bool Register(const std::string& device) {
        Service service(config);
        return Register(service, device);
    }

    static bool Register(Service& service, const std::string& device) {
        const Reply reply = service.Answer(JsonRequest(
            Method::Put, "/ZellRegister", Json{{"DeviceId", device}, {"ShopRandId", 1}, {"AcRandId", 2}}.dump()));
        EXPECT_EQ(reply.status, Status::kOk) << reply.body;
        return Json::parse(reply.body)["code"] == 200;
    }

    fs::path File() const { return folder / "backend.db"; }

    TempFolder folder;
    std::vector<std::string> told;
    Config config{.dataDir = folder.Path(),
                  .clock = [] { return std::int64_t{0}; },
                  .tell = [this](const std::string& message) { told.push_back(message); }};
};

TEST_F(DataFile, RubbishIsSetAsideAndANewFileBegun) {
    const std::string rubbish = "\x01\x7f not a database, only rubbish";
    Write(File(), rubbish);
    Write(folder / "backend.db-wal", "a journal of it");

    EXPECT_TRUE(Register("a"));
    EXPECT_FALSE(Register("a")) << "the new file keeps what it is given";
    EXPECT_EQ(Read(folder / "backend.db.damaged-1"), rubbish);
    EXPECT_EQ(Read(folder / "backend.db.damaged-1-wal"), "a journal of it");
    EXPECT_THAT(told, ElementsAre(AllOf(HasSubstr(File().string() + " is damaged"),
                                        HasSubstr("to backend.db.damaged-1 in the same folder"))));

    Write(File(), rubbish);
    EXPECT_TRUE(Register("a"));
    EXPECT_TRUE(fs::exists(folder / "backend.db.damaged-1"));
    EXPECT_EQ(Read(folder / "backend.db.damaged-2"), rubbish);
}

TEST_F(DataFile, DamagedPagesAreFoundAtTheStart) {
    {
        Service service(config);
        for (int device = 0; device < 500; ++device) Register(service, fmt::format("device number {}", device));
    }
    ASSERT_GT(fs::file_size(File()), 3 * 4096);
    Overwrite(File(), 2 * 4096, std::string(100, '\x42'));

    EXPECT_TRUE(Register("device number 1"));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(fs::exists(folder / "backend.db.damaged-1"));
}

TEST_F(DataFile, ADiskThatFillsUpIsToldOnce) {
    Service service(config);
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(service.Answer({.method = Method::Post, .path = "/test/fill"}).status, Status::kServerError);
    }
    EXPECT_THAT(told, ElementsAre(AllOf(HasSubstr(File().string()), HasSubstr("the disk is full"))));
    EXPECT_TRUE(Register(service, "a")) << "what fits is still kept";
}

TEST_F(DataFile, AFolderThatStopsTakingWritesEndsNothingAndKeepsWhatItHad) {
    Service service(config);
    EXPECT_TRUE(Register(service, "kept"));
    {
        Unwritable frozen(folder.Path());
        if (!frozen.Holds()) GTEST_SKIP() << Unwritable::kWhyNot;
        for (int again = 0; again < 2; ++again) {
            const Reply reply = service.Answer(JsonRequest(
                Method::Put, "/ZellRegister", Json{{"DeviceId", "lost"}, {"ShopRandId", 1}, {"AcRandId", 2}}.dump()));
            EXPECT_EQ(reply.status, Status::kServerError);
        }
    }
    EXPECT_THAT(told, ElementsAre(AllOf(HasSubstr(File().string()), HasSubstr("cannot be written to"))));
    EXPECT_FALSE(Register(service, "kept"));
    EXPECT_TRUE(Register(service, "lost")) << "what was refused was not kept";
}

TEST_F(DataFile, AFolderThatCannotBeMadeIsNamed) {
    Write(folder / "taken", "a file where the folder should be");
    config.dataDir = folder / "taken" / "data";
    try {
        Service service(config);
        ADD_FAILURE() << "it opened";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), HasSubstr((config.dataDir / "backend.db").string()));
        EXPECT_THAT(error.what(), HasSubstr("--data-dir"));
    }
    EXPECT_THAT(told, testing::IsEmpty());
}

}  // namespace
}  // namespace pemmle::backend

// The game and its server: the token that lets the game in, and the server's data when it is damaged.
#include <SQLiteCpp/Statement.h>

#include <fstream>
#include <sstream>

#include "support/backend_copy.h"
#include "support/driver_process.h"
#include "support/scenario.h"
#include "support/shared_server.h"
#include "support/temp_folder.h"

namespace pemmle {
namespace {

namespace fs = std::filesystem;

// Inserting the stream buffer copies the whole file as raw bytes. A missing or empty file gives an
// empty string rather than an error, so a check for a text in it then simply fails.
std::string Read(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Whether the server has registered the device.
bool Knows(const fs::path& serverData, const std::string& device) {
    BackendCopy copy(serverData);
    // The count comes back as one row even when no device matches, so an unknown id reads 0 and
    // gives false. The copy is declared before the query because the query uses its database and
    // must be destroyed first.
    SQLite::Statement query(copy.Db(), "SELECT count(*) FROM devices WHERE id = ?");
    query.bind(1, device);
    return query.executeStep() && query.getColumn(0).getInt() == 1;
}

std::string DeviceOf(RunningGame& game) {
    return game.Prefs()["DeviceId"];
}

TEST(OwnServer, AnotherServerTakesOnlyTheGamesThatKnowItsToken) {
    SharedServer server;
    auto knowing = Launch(AtLevel(5).WithServer(server));
    // The two games must end up with different device ids, or the last lookup would find the row
    // of the game that was let in.
    auto guessing =
        Launch(AtLevel(5).WithSeed(2).WithServer(server).WithSetting("backend.token", "a-guess-at-it-1234"));
    for (RunningGame* game : {&knowing, &guessing}) {
        game->EnterLevel();
        game->WinLevel();
    }
    EXPECT_TRUE(Knows(server.DataFile(), DeviceOf(knowing)));
    EXPECT_FALSE(Knows(server.DataFile(), DeviceOf(guessing)));
    // Without this check, a game that never tried to register would pass as one that was refused.
    EXPECT_FALSE(guessing.Requests("/ZellRegister").empty()) << "it did ask";
}

TEST(OwnServer, WithoutTheTokenTheGameSaysHowToGiveIt) {
    SharedServer server;
    TempFolder folder;
    DriverProcess game({"--server", server.Url(), "--data-dir", folder / "data"}, folder / "stderr.txt");
    EXPECT_THROW(game.Exchange("state"), std::runtime_error);
    EXPECT_FALSE(game.Quit());
    EXPECT_THAT(Read(folder / "stderr.txt"), testing::AllOf(testing::HasSubstr("answers only with its token"),
                                                            testing::HasSubstr(R"({"backend": {"token": "..."}})"),
                                                            testing::HasSubstr("--settings")));
}

TEST(OwnServer, TheServerNamesTheLineOfBadSettings) {
    TempFolder folder;
    std::ofstream(folder / "settings.json") << "{\"backend\": {\"token\":\n";
    DriverProcess server({"--port", "0", "--data-dir", folder / "data", "--settings", folder / "settings.json"},
                         folder / "stderr.txt", ServerProgram());
    EXPECT_FALSE(server.Quit());
    EXPECT_THAT(Read(folder / "stderr.txt"),
                testing::AllOf(testing::HasSubstr("settings.json are not valid"), testing::HasSubstr("at line 2")));
}

TEST(OwnServer, TheServerRefusesSettingsLargerThanAnyNeed) {
    TempFolder folder;
    // The padding is 2 << 20 = 2,097,152 characters, or 2048 KiB, twice the limit in the message.
    // The JSON is otherwise well formed and has a token, which leaves its size as the thing to
    // object to.
    std::ofstream(folder / "settings.json")
        << R"({"backend": {"token": "a-token-long-enough-1234"}, "padding": ")" << std::string(2 << 20, 'x') << R"("})";
    DriverProcess server({"--port", "0", "--data-dir", folder / "data", "--settings", folder / "settings.json"},
                         folder / "stderr.txt", ServerProgram());
    EXPECT_FALSE(server.Quit());
    EXPECT_THAT(Read(folder / "stderr.txt"), testing::HasSubstr("settings.json are larger than the 1024 KiB"));
}

TEST(OwnServer, ADamagedFileIsSetAsideAndTheServerAnswersAgain) {
    auto game = Launch(AtLevel(5));
    game.WaitForHome();
    game.Quit();
    const fs::path file = game.DataFolder() / "backend.db";
    // SQLite keeps recent writes and their index in these side files. They go too, so that nothing
    // of the old database is left beside the rubbish. Removing one that doesn't exist is no error.
    for (const char* journal : {"-wal", "-shm"}) fs::remove(file.string() + journal);
    const std::string rubbish = "rubbish where the server's data was";
    std::ofstream(file, std::ios::binary) << rubbish;

    game.Relaunch();
    game.EnterLevel();
    game.WinLevel();
    EXPECT_EQ(Read(game.DataFolder() / "backend.db.damaged-1"), rubbish);
    // The rubbish held no rows, so a device found here was registered anew after the relaunch, in
    // a fresh database at the old path.
    EXPECT_TRUE(Knows(file, DeviceOf(game)));
}

}  // namespace
}  // namespace pemmle

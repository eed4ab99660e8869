// The game and its server: two installs that share progress, and a server that is no help.
#include <fstream>

#include "support/scenario.h"
#include "support/shared_server.h"

namespace pemmle {
namespace {

using nlohmann::json;

// The notice opens first, and its "Compare" button leads on to the comparison, where one of the
// two games is picked.
constexpr const char* kNotice = "SelectCloudProgressDialog.prefab";
constexpr const char* kComparison = "ChooseSyncDataDialog.prefab";

/// Who had the gift settled when they signed in, as every sign-in that was not cut short does.
LaunchSetup SignedIn(const LaunchSetup& setup, const char* device) {
    // Both installs sign in to the one account "ann", so the device id is all that tells them
    // apart to the server. A test can look for that id in an upload.
    return setup.With("DeviceId", device)
        .With("FaceBookID", "ann")
        .With("social.account", "ann")
        .With("GetFacebookLoginGift", 1);
}

/// One install has won level 27. The other, at level 7, has just been told so.
class TwoInstalls : public testing::Test {
protected:
    // Both games are already running when the win happens, so the notice reaches the second one
    // without a relaunch.
    void SetUp() override {
        first.EnterLevel();
        first.WinLevel();
        first.GoOn();
        second.WaitForWindow(kNotice);
    }

    void Compare() {
        second.Tap("Compare");
        second.WaitForWindow(kComparison);
        // Winning level 27 puts the cloud copy at 28, while this device still stands at 7. Other
        // texts on the screen are let through.
        EXPECT_THAT(second.Texts(), testing::IsSupersetOf({"Cloud", "28", "This device", "7"}));
    }

    // Closing the notice at home only puts it off, and entering the level brings it back. This
    // returns with the notice open again, so a caller can compare or close it straight away.
    void PutOffUntilTheLevel() {
        second.Tap("CloseButton");
        second.WaitForWindowToClose(kNotice);
        second.WaitForHome();
        second.Tap("Canvas/PlayButton");
        second.WaitForScene("PlayScene1080P");
        second.WaitForWindow(kNotice);
    }

    /// Neither now nor at the next start.
    static void ExpectNoQuestionAt(RunningGame& game, const std::string& level) {
        // The first pass looks at the game as it runs, the second after a relaunch.
        for (int start = 0; start < 2; ++start) {
            if (start > 0) game.Relaunch();
            game.WaitForText(level);
            // A window that must not come cannot be waited for, so this leaves it time to appear
            // before the check.
            game.Wait(5);
            EXPECT_FALSE(game.HasWindow(kNotice) || game.HasWindow(kComparison));
        }
    }

    // Members are built in this order and destroyed in reverse, so the server is there before
    // either game starts and outlives both.
    SharedServer server;
    RunningGame first = Launch(SignedIn(AtLevel(27).WithCoins(900), "one").WithServer(server));
    RunningGame second = Launch(SignedIn(AtLevel(7).WithCoins(40), "two").WithServer(server));
};

TEST_F(TwoInstalls, TheCloudCopyIsLoaded) {
    Compare();
    // Backing out of the confirmation must leave the choice open: "Load" is still on offer, and
    // the abandoned "Keep" sends nothing, as the count of one write below shows.
    second.Tap("Keep");
    second.WaitForButton("Confirm");
    second.Back();
    second.Tap("Load");
    second.Tap("Confirm");

    ExpectNoQuestionAt(second, "Level 28");
    // Compared with the other install rather than with its starting 900, so whatever the win did
    // to its coins is covered.
    EXPECT_EQ(second.Coins(), first.Coins());
    EXPECT_EQ(second.Requests("ZellWriteAdata").size(), 1u);
    second.EnterLevel();
    second.WinLevel();
}

TEST_F(TwoInstalls, TheDevicesOwnGameIsKept) {
    Compare();
    second.Tap("Keep");
    second.Tap("Confirm");

    ExpectNoQuestionAt(second, "Level 7");
    EXPECT_EQ(second.Coins(), 40);
    // The body is logged as a string that itself holds JSON, hence the second parse. With no
    // request logged, at(0) throws and the test fails there.
    const json upload = json::parse(second.Requests("ZellWriteAdata").at(0)["body"].get<std::string>());
    EXPECT_EQ(upload["ChooseId"], "two");
    EXPECT_EQ(upload["InitData"], true);
}

TEST_F(TwoInstalls, ANoticeThatIsClosedComesBack) {
    PutOffUntilTheLevel();
    Compare();
}

TEST_F(TwoInstalls, ANoticeThatIsPutOffDoesNotEndSynchronisation) {
    PutOffUntilTheLevel();
    second.Tap("CloseButton");
    second.WaitForLevel();
    second.WinLevel();

    // Cleared after the win, so only an upload made from here on can satisfy the last check.
    second.ClearLog();
    second.Send("fault ZellUpdateAData reply {\"code\":200}");  // the device has caught up
    second.GoOn();
    EXPECT_FALSE(second.Requests("ZellUpdateAData").empty());
}

/// The notice, put off at home, comes again in the level, where the rocket's window opens as the letters come in and
/// leads into its board. The notice waits until both are done, rather than opening first and coming back over the board
/// when the window closes.
TEST(CloudNotice, WaitsInALevelUntilItsTutorialIsOver) {
    SharedServer server;
    auto first = Launch(SignedIn(AtLevel(60), "one").WithServer(server));
    first.EnterLevel();
    first.WinLevel();
    first.GoOn();
    // Launched only once the other install has won and moved on. The 0 leaves the rocket's
    // tutorial still to come at level 50.
    auto second =
        Launch(SignedIn(AtLevel(50).WithCoins(200).With("NoviceGuidance_MultiHint", 0), "two").WithServer(server));
    second.WaitForWindow(kNotice);
    second.WaitForHome();
    second.Tap("Canvas/PlayButton");
    second.WaitForScene("PlayScene1080P");
    second.ExpectToWaitForTheRocketsTutorial(kNotice, "the notice");
}

TEST(SyncButton, TellsOfAFailureAndGoesOnceItHasWorked) {
    auto game = Launch(SignedIn(AtLevel(7), "one"));
    game.Send("fault ZellUpdateAData hang");
    game.WaitForHome();
    game.Tap("SyncButton");
    game.WaitForText("Looking for your saved progress");
    game.WaitForText("Can't reach the server");

    game.Send("fault ZellUpdateAData off");
    game.Wait(5);
    game.Tap("SyncButton");
    game.Wait(6);
    EXPECT_FALSE(game.HasText("Can't reach the server"));
    // The play button proves that home is showing, so a missing sync button means that it has gone
    // and not that another screen is up.
    EXPECT_TRUE(game.HasButton("Canvas/PlayButton"));
    EXPECT_FALSE(game.HasButton("SyncButton"));
}

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of its statement, so the file is complete on
// return.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(Bundles, ADownloadCutAtOneStartFetchesOnlyTheRestAtTheNext) {
    constexpr std::size_t kCutAt = 40000;
    auto game = Launch(AtLevel(7));
    // The built-in server publishes what lies in "bundles" in its data folder, which is the game's.
    const std::filesystem::path published = game.DataFolder() / "bundles";
    std::string words;
    // Counting numbers make the content differ along its length, so a part joined at the wrong
    // offset would show. The loop stops at 120000 bytes or just over, which leaves about two
    // thirds to fetch after the cut.
    for (int i = 0; words.size() < 3 * kCutAt; ++i) words += fmt::format("{} ", i);
    const std::string manifest = R"({"version": 2, "metaData": {"words": {"hashCode": "w2"}}})";
    WriteFile(published / "AssetbundleInfo", manifest);
    WriteFile(published / "words", words);
    for (const char* name : {"Android", "Android.manifest"}) WriteFile(published / name, name);

    game.Send(fmt::format("fault /downloads/Android/words cut {}", kCutAt));
    const std::filesystem::path partial = game.DataFolder() / "Buffer" / "words.downloading";
    game.WaitUntil("the cut download left its part", [&] { return std::filesystem::exists(partial); });
    EXPECT_EQ(std::filesystem::file_size(partial), kCutAt);
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "AssetbundleInfo")) << "an update was put in place half";

    game.Relaunch();
    const std::filesystem::path installed = game.DataFolder() / "words";
    game.WaitUntil("the bundle is in place", [&] { return std::filesystem::exists(installed); });
    // EXPECT_TRUE keeps a mismatch from printing both long strings.
    EXPECT_TRUE(ReadFile(installed) == words) << "the rest did not join the part";
    EXPECT_EQ(ReadFile(game.DataFolder() / "AssetbundleInfo"), manifest);
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "Buffer"));

    const std::vector<json> asked = game.Requests("/downloads/Android/words");
    // An assertion, because the lines below index both requests.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_FALSE(asked[0].contains("headers"));
    // Offsets count from 0: the 40000 bytes on disk are 0 to 39999, so the rest begins at 40000.
    EXPECT_EQ(asked[1]["headers"]["Range"], fmt::format("bytes={}-", kCutAt));

    // The log outlasts a relaunch, as the two requests counted above show, so it must be emptied
    // first.
    game.ClearLog();
    game.Relaunch();
    game.WaitForHome();
    EXPECT_TRUE(game.Requests("/downloads/Android/words").empty()) << "a bundle of the same version came again";
}

class BadServer : public testing::TestWithParam<const char*> {};

TEST_P(BadServer, ALevelIsWonAndNothingIsDamaged) {
    auto game = Launch(SignedIn(AtLevel(7).WithCoins(300), "one"));
    game.Send(std::string("fault / ") + GetParam());
    game.EnterLevel();
    game.WinLevel();
    game.GoOn();
    game.Wait(35);  // past every time-out

    // Shows that the game did turn to the server during play; otherwise the checks below could
    // pass without the fault being met.
    EXPECT_FALSE(game.Requests("ZellUpdateAData").empty());
    const json prefs = game.Prefs();
    // An absent key passes as well as "campaign"; only a different tag fails.
    EXPECT_EQ(prefs.value("Player_PlayerTag", "campaign"), "campaign");
    EXPECT_FALSE(prefs.contains("IsUserSyncDataDone"));

    // A fresh start shows what was really saved: the win moved level 7 to 8, and the coins are
    // untouched.
    game.Relaunch();
    game.WaitForText("Level 8");
    EXPECT_EQ(game.Coins(), 300);
}

// The last value is well-formed JSON with a success code, so it gets past parsing and tests how
// the game reads data of an unexpected shape.
INSTANTIATE_TEST_SUITE_P(Online, BadServer,
                         testing::Values("refuse", "hang", "status 503", "cut 9", "reply", "reply <html>",
                                         R"(reply {"code":200,"data":[[]]})"));

}  // namespace
}  // namespace pemmle

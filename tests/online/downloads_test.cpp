// What goes over real HTTP to a backend in this process: downloads, bundle updates and the cloud.
#include <gmock/gmock.h>

#include "backend/host/server.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/core/settings.h"
#include "engine/draw/text.h"
#include "engine/storage/files.h"
#include "online/download_manager.h"
#include "online/fire_base_data.h"
#include "online/fire_base_sdk.h"
#include "online/photo.h"
#include "online/resource_updater.h"
#include "online/web_request_utility.h"
#include "online_test.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using testing::ElementsAre;

// Runs a backend on the folder served and keeps what the game stores in the folder data, so a test
// can compare the two sides. Faults are put only on requests whose address contains the text in
// spoiled.
class Downloads : public OnlineTest {
protected:
    Downloads() {
        Files::SetDataFolder(data.Path());
        Settings::OverlayFile("assets/settings.json");
        Settings::Launch().serverUrl = server.Url();
        Settings::Launch().serverToken = kToken;
        // Reads spoiled and fault at each request, so a test can change them between two
        // downloads. The header values noted here are the ranges asked for. A download that starts
        // from the beginning adds none.
        Http::SetFaults([this](const HttpRequest& request) {
            if (!Contains(request.url, spoiled)) return HttpFault();
            for (const auto& [name, value] : request.headers) ranges.push_back(value);
            return fault;
        });
        // About 13,900 bytes, long enough to be cut several times at 1000. The zero byte after
        // each number would expose code that treats the content as a C string.
        for (int i = 0; i < 3000; ++i) big += std::to_string(i) + '\0';
        Serve("big", big);
    }

    void Serve(const std::string& name, const std::string& bytes) { Files::Write(served / "bundles" / name, bytes); }
    std::string Url(const std::string& name) const { return server.Url() + "/downloads/Android/" + name; }
    // A dash stands for a file that does not exist, which keeps it apart from an empty one.
    std::string Stored(const std::string& name) { return Files::Exists(data / name) ? Files::Read(data / name) : "-"; }

    // Errors and contents go into one list, so their order can be checked as well. The large
    // content is noted as big only if every byte is right.
    DownloadListener Listener() {
        return {.OnError = {this, [this](int, const std::string& error) { heard.push_back(error); }},
                .OnSuccess = {
                    this, [this](int, const std::string& bytes) { heard.push_back(bytes == big ? "big" : bytes); }}};
    }

    // Requests are settled before each frame, so an answer that has come in can be handled by the
    // frame that follows.
    void Run(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            Http::Settle();
            Frames(1);
        }
    }

    void FetchBig() {
        AppEngine::SDownloadManager->GetBytes(Listener(), Url("big?v=3"), DownloadManager::Cache::On);
        Run();
    }

    // Offers a manifest with one changed bundle and runs the update. The end must be reported
    // exactly once, whether the update succeeds or fails, so each test that uses this checks that
    // too.
    void Update(const std::string& changedBundle) {
        Serve("AssetbundleInfo",
              fmt::format(R"({{"version":4,"metaData":{{"{}":{{"hashCode":"b"}}}}}})", changedBundle));
        for (const char* name : {"Android", "Android.manifest"}) Serve(name, name);
        int finished = 0;
        ResourceUpdater::CheckUpdate({this, [&] { ++finished; }});
        Run();
        EXPECT_EQ(finished, 1);
    }

    // The folders are declared before the server because it takes their paths when it is built.
    // They also outlive it, since members are destroyed in reverse order.
    TempFolder data, served;
    static constexpr const char* kToken = "the-token-of-the-downloads";
    backend::Server server{
        {.dataDir = served.Path(), .assets = served.Path(), .clock = [] { return 0; }, .token = kToken}};
    std::string big, spoiled = "big";
    HttpFault fault;
    std::vector<std::string> heard, ranges;
};

TEST_F(Downloads, OneThatIsCutResumesToTheSameBytes) {
    // Each answer breaks off after 1000 bytes. The first request asks for no range, the second
    // goes on at 1000 and the third at 2000, so every try keeps what the one before it received.
    fault = {.cutAfter = 1000};
    FetchBig();
    FetchBig();
    // Until the download is complete, nothing may appear under the final name.
    EXPECT_EQ(Stored("big"), "-");
    fault = {};
    FetchBig();
    EXPECT_THAT(ranges, ElementsAre("bytes=1000-", "bytes=2000-"));
    EXPECT_THAT(heard, ElementsAre("Connection lost", "Connection lost", "big"));
    EXPECT_TRUE(Stored("big") == big);
    EXPECT_EQ(Stored("big.downloading"), "-");
}

TEST_F(Downloads, AWholeAnswerToARangeReplacesThePartialFile) {
    Files::Write(data / "big.downloading", "stale");
    // The partial file makes the game ask for a range, but status 200 brings the whole content.
    // Appending it would leave the stale bytes in front.
    fault = {.status = 200, .body = big};
    FetchBig();
    EXPECT_TRUE(Stored("big") == big);
}

TEST_F(Downloads, APartialFileThatIsTooLongIsBegunAgain) {
    // There is nothing left to ask for after such a length. The download still has to end with the
    // right bytes and without an error for the listener.
    Files::Write(data / "big.downloading", big + "more");
    FetchBig();
    EXPECT_THAT(heard, ElementsAre("big"));
}

TEST_F(Downloads, FiveRunAtOnceAndSilenceTimesOut) {
    fault = {.delay = 1000};
    Serve("small", "small");
    DownloadManager& downloads = *AppEngine::SDownloadManager;
    // These four have no listener any more but still hold their places. With the fifth all places
    // are taken, so the small file has to wait, although no fault applies to its address.
    for (int i = 0; i < 4; ++i)
        downloads.RemoveListener(downloads.GetBytes(Listener(), Url("big"), DownloadManager::Cache::Off, 2));
    downloads.GetBytes(Listener(), Url("big"), DownloadManager::Cache::Off, 1);
    downloads.GetBytes(Listener(), Url("small"));
    Run(25);
    EXPECT_TRUE(heard.empty());
    // The fifth gives up after its silence, and only then does the small file get its turn, which
    // fixes the order of the two entries.
    Run(60);
    EXPECT_THAT(heard, ElementsAre("time out", "small"));
}

TEST_F(Downloads, AnUpdateReplacesNothingUntilAllHasArrived) {
    Files::Write(data / "big", "old");
    fault = {.cutAfter = 1000};
    Update("big");
    EXPECT_EQ(Stored("big"), "old");
    // The manifest is held back as well. If it were stored after a failure, the next update would
    // take the bundle for current and not fetch it.
    EXPECT_EQ(Stored("AssetbundleInfo"), "-");

    fault = {};
    Update("big");
    EXPECT_TRUE(Stored("big") == big);
    EXPECT_FALSE(std::filesystem::exists(data / "Buffer"));

    // The manifest still names the same hash, so the new content must not be fetched.
    Serve("big", "of the same version");
    Update("big");
    EXPECT_TRUE(Stored("big") == big);
}

TEST_F(Downloads, AManifestCannotReachOtherFiles) {
    // Any request for these names would succeed with the planted content, so a dash can only mean
    // that the update refused them. Two of the names lead out of the data folder, and the third is
    // a plain name inside it that is no bundle.
    fault = {.status = 200, .body = "planted"};
    for (const char* name : {"../outside", "a/../../outside", "prefs.db"}) {
        spoiled = name;
        Update(name);
        EXPECT_EQ(Stored(name), "-");
        EXPECT_EQ(Stored("AssetbundleInfo"), "-");
    }
}

TEST_F(Downloads, AGroupEndsOnceWithItsLastBytesOrItsFirstFailure) {
    Serve("small", "small");
    // The listener hears once for the whole group, with the bytes of the last address. The files
    // before it are stored but not reported.
    AppEngine::SDownloadManager->GetBytes(Listener(), std::vector{Url("small"), Url("big")},
                                          DownloadManager::Cache::On);
    Run();
    EXPECT_THAT(heard, ElementsAre("big"));
    EXPECT_EQ(Stored("small"), "small");

    // The address in the middle fails, and that ends the group: the listener gets the 404 and no
    // success for the file after it.
    AppEngine::SDownloadManager->GetBytes(Listener(), std::vector{Url("small"), Url("missing"), Url("big")});
    Run();
    EXPECT_THAT(heard, ElementsAre("big", testing::HasSubstr("404")));
}

TEST_F(Downloads, AOneOffRequestWritesOnlyAWholeFile) {
    const WebCallback note{this, [this](const HttpCall& call) { heard.push_back(std::to_string(call.status)); }};
    // The second file does not exist on the server. Its callback still comes, with 404, and the
    // body of that answer must not be written as if it were the file.
    for (const char* name : {"big", "missing"}) WebRequestGetUtility::Instance().GetFile(Url(name), note, data / name);
    Run();
    EXPECT_THAT(heard, ElementsAre("200", "404"));
    EXPECT_TRUE(Stored("big") == big);
    EXPECT_EQ(Stored("missing"), "-");
}

TEST_F(Downloads, AShareCardShowsThePictureThatWasAskedForLast) {
    const std::string pictures = server.Url() + "/social/picture/";
    DataManager::FireBaseData().FaceBookImageUrl = pictures + "ann.png";
    UIManager::OpenUIAsync("ShareRankDialog.prefab", {.args = {3}});
    Run();
    const Ref<Photo> photo = Scenes::FindOfType<Photo>(Include::Inactive);
    ASSERT_TRUE(photo);
    const Asset<Sprite> ann = photo->Object().Get<Image>()->sprite;

    photo->onPhotoLoaded = {this, [this](const Asset<Sprite>&) { heard.push_back("loaded"); }};
    // The second address replaces the first before that has loaded, so bob.png must neither be
    // reported nor shown. As ann.png is the picture already on show, asking for it again reports
    // nothing either.
    for (const char* name : {"bob.png", "ann.png"}) {
        photo->url = pictures + name;
        photo->Load();
    }
    Run();
    EXPECT_TRUE(heard.empty()) << "one picture was cancelled, and the other was there already";
    EXPECT_TRUE(Scenes::FindOfType<Photo>()) << "it is on show";
    EXPECT_TRUE(photo->Object().Get<Image>()->sprite == ann);
}

TEST_F(Downloads, AScoreCardIsHeadedWithTheLevel) {
    UIManager::OpenUIAsync("ShareScoreDialog.prefab");
    Run();
    const Ref<SceneObject> headline = Scenes::Find("Headline");
    ASSERT_TRUE(headline);
    EXPECT_EQ(headline->Get<Text>()->GetText(),
              "LEVEL " + std::to_string(DataManager::LevelData().CurrentAbsUnlockLevel()));
}

TEST_F(Downloads, AnUploadedPictureCanBeFetched) {
    // The name contains a space, so the address given to the callback has to be one that a request
    // can really use. It is fetched at once, from within the callback.
    FireBaseGraph::UploadFileFirebaseStorage(
        big, "my picture",
        {this, [this](const std::string& url) { AppEngine::SDownloadManager->GetBytes(Listener(), url); }});
    Run();
    EXPECT_THAT(heard, ElementsAre("big"));
}

}  // namespace
}  // namespace pemmle

// What goes over real HTTP to a backend in this process: downloads, bundle updates and the cloud.
#include <gmock/gmock.h>

#include "backend/host/server.h"
#include "engine/core/settings.h"
#include "engine/storage/files.h"
#include "online/download_manager.h"
#include "online/fire_base_sdk.h"
#include "online/resource_updater.h"
#include "online_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;

class Downloads : public OnlineTest {
protected:
    Downloads() {
        Files::SetDataFolder(data.Path());
        Settings::OverlayFile("assets/settings.json");
        Settings::Launch().serverUrl = server.Url();
        Http::SetFaults([this](const HttpRequest& request) {
            if (!Contains(request.url, spoiled)) return HttpFault();
            for (const auto& [name, value] : request.headers) ranges.push_back(value);
            return fault;
        });
        for (int i = 0; i < 3000; ++i) big += std::to_string(i) + '\0';
        Serve("big", big);
    }

    void Serve(const std::string& name, const std::string& bytes) { Files::Write(served / "bundles" / name, bytes); }
    std::string Url(const std::string& name) const { return server.Url() + "/downloads/Android/" + name; }
    std::string Stored(const std::string& name) { return Files::Exists(data / name) ? Files::Read(data / name) : "-"; }

    DownloadListener Listener() {
        return {.OnError = {this, [this](int, const std::string& error) { heard.push_back(error); }},
                .OnSuccess = {
                    this, [this](int, const std::string& bytes) { heard.push_back(bytes == big ? "big" : bytes); }}};
    }

    void Run(int frames = 20) {
        for (int i = 0; i < frames; ++i) {
            Http::Settle();
            Frames(1);
        }
    }

    void FetchBig() {
        AppEngine::SDownloadManager->GetBytes(Listener(), Url("big?v=3"), /*isCache=*/true);
        Run();
    }

    void Update(const std::string& changedBundle) {
        Serve("AssetbundleInfo",
              fmt::format(R"({{"version":4,"metaData":{{"{}":{{"hashCode":"b"}}}}}})", changedBundle));
        for (const char* name : {"Android", "Android.manifest"}) Serve(name, name);
        int finished = 0;
        ResourceUpdater::CheckUpdate({this, [&] { ++finished; }});
        Run();
        EXPECT_EQ(finished, 1);
    }

    TempFolder data, served;
    backend::Server server{{.dataDir = served.Path(), .assets = served.Path(), .clock = [] { return 0; }}};
    std::string big, spoiled = "big";
    HttpFault fault;
    std::vector<std::string> heard, ranges;
};

TEST_F(Downloads, OneThatIsCutResumesToTheSameBytes) {
    fault = {.cutAfter = 1000};
    FetchBig();
    FetchBig();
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
    fault = {.status = 200, .body = big};
    FetchBig();
    EXPECT_TRUE(Stored("big") == big);
}

TEST_F(Downloads, APartialFileThatIsTooLongIsBegunAgain) {
    Files::Write(data / "big.downloading", big + "more");
    FetchBig();
    EXPECT_THAT(heard, ElementsAre("big"));
}

TEST_F(Downloads, FiveRunAtOnceAndSilenceTimesOut) {
    fault = {.delay = 1000};
    Serve("small", "small");
    DownloadManager& downloads = *AppEngine::SDownloadManager;
    for (int i = 0; i < 4; ++i) downloads.RemoveListener(downloads.GetBytes(Listener(), Url("big"), false, 2));
    downloads.GetBytes(Listener(), Url("big"), false, 1);
    downloads.GetBytes(Listener(), Url("small"));
    Run(25);
    EXPECT_TRUE(heard.empty());
    Run(60);
    EXPECT_THAT(heard, ElementsAre("time out", "small"));
}

TEST_F(Downloads, AnUpdateReplacesNothingUntilAllHasArrived) {
    Files::Write(data / "big", "old");
    fault = {.cutAfter = 1000};
    Update("big");
    EXPECT_EQ(Stored("big"), "old");
    EXPECT_EQ(Stored("AssetbundleInfo"), "-");

    fault = {};
    Update("big");
    EXPECT_TRUE(Stored("big") == big);
    EXPECT_FALSE(std::filesystem::exists(data / "Buffer"));

    Serve("big", "of the same version");
    Update("big");
    EXPECT_TRUE(Stored("big") == big);
}

TEST_F(Downloads, AManifestCannotReachOtherFiles) {
    fault = {.status = 200, .body = "planted"};
    for (const char* name : {"../outside", "a/../../outside", "prefs.db"}) {
        spoiled = name;
        Update(name);
        EXPECT_EQ(Stored(name), "-");
        EXPECT_EQ(Stored("AssetbundleInfo"), "-");
    }
}

TEST_F(Downloads, AnUploadedPictureCanBeFetched) {
    FireBaseGragh::UploadFileFirebaseStorage(
        big, "my picture",
        {this, [this](const std::string& url) { AppEngine::SDownloadManager->GetBytes(Listener(), url); }});
    Run();
    EXPECT_THAT(heard, ElementsAre("big"));
}

}  // namespace
}  // namespace pemmle

/*
 * Asks the server where its bundles lie, fetches its manifest, downloads the bundles whose hashes
 * differ and copies them into the data folder. Each step is the success listener of the request
 * before it: AskVersion leads to FetchManifest, FetchBundles and Install. The steps share `root`
 * and `needUpdate` in one BundleUpdate. Downloads gather in a buffer folder, stamped with their
 * manifest, so an interrupted update can be taken up again.
 */
#include "online/resource_updater.h"

#include "data/config/links.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/game_setting.h"
#include "framework/utils/json.h"
#include "online/download_manager.h"
#include "online/platform_util.h"

namespace pemmle {
namespace {

// Names the manifest on the server, in the data folder and among the bundles shipped with the
// program.
constexpr char kManifest[] = "AssetbundleInfo";
/// In the buffer: the manifest that its partial files belong to.
constexpr char kBufferStamp[] = ".manifest";

struct ServerBundleReturnData {
    struct Config {
        std::string url;
        void Describe(JsonFields& fields) { fields("url", url); }
    } config;

    void Describe(JsonFields& fields) { fields("config", config); }
};

// The keys of `metaData` are bundle names, used both as the path below `root` and as the path in
// the data folder. Version 0 stands for having no manifest.
struct AssetBundleInfo {
    struct Prop {
        std::string hashCode;
        void Describe(JsonFields& fields) { fields("hashCode", hashCode); }
    };

    int version = 0;
    std::map<std::string, Prop> metaData;

    void Describe(JsonFields& fields) {
        fields("version", version);
        fields("metaData", metaData);
    }
};

std::filesystem::path InBuffer(std::string_view name) {
    return Files::InDataFolder(fmt::format("{}/{}", DownloadManager::kBufferFolder, name));
}

// A manifest left by an earlier update wins over the shipped one. With neither, version 0 and an
// empty map make every listed bundle count as missing.
AssetBundleInfo LocalManifest() {
    std::filesystem::path file = Files::InDataFolder(kManifest);
    if (!Files::Exists(file)) file = Assets::Root() / "bundles" / kManifest;
    return Files::Exists(file) ? FromJson<AssetBundleInfo>(Files::Read(file)) : AssetBundleInfo();
}

/// Throws for a name that would leave the data folder, or take the place of the player's saved game.
void CheckName(const std::string& name) {
    const std::filesystem::path file = Files::InDataFolder(name);
    // Each part between slashes must pass by itself, since the name becomes a path to write to.
    // ".db" is refused anywhere in the last part, so "save.db-wal" fails as well as "save.db".
    if (!std::ranges::all_of(Split(name, '/'), &Files::IsSafeName) || Contains(file.filename().string(), ".db")) {
        throw FileError(fmt::format("\"{}\" is no name for a bundle", name));
    }
}

/// The requests on their way keep it alive.
class BundleUpdate : public std::enable_shared_from_this<BundleUpdate> {
public:
    explicit BundleUpdate(Action<> finished) : finished(std::move(finished)) {}

    void AskVersion() {
        AppEngine::SDownloadManager->PostBytes(Then(&BundleUpdate::FetchManifest), Const::BundleVersionCodeUrl(),
                                               {{"appid", Settings::GetString("packageId")},
                                                {"ver", std::to_string(GameSetting::BuildVersion)},
                                                {"platform", PlatformUtil::GetDeviceType()},
                                                {"deviceid", PlatformUtil::GetDeviceId()}});
    }

private:
    /// A failed request ends the update, and so does a step that throws.
    DownloadListener Then(void (BundleUpdate::*step)(const std::string&)) {
        // Needs an owning shared_ptr, so the object has to come from make_shared, as in
        // CheckUpdate. Both listeners hold a copy.
        auto self = shared_from_this();
        auto run = [self, step](int, const std::string& bytes) {
            try {
                (*self.*step)(bytes);
            } catch (const std::runtime_error& error) {
                self->Fail(error.what());
            }
        };
        return {.OnError = Unowned([self](int, const std::string& error) { self->Fail(error); }),
                .OnSuccess = Unowned(run)};
    }

    void FetchManifest(const std::string& reply) {
        // No slash is put between the two, so `url` must end in one: "base/" gives
        // "base/Android/".
        root = FromJson<ServerBundleReturnData>(reply).config.url + "Android/";
        AppEngine::SDownloadManager->GetBytes(Then(&BundleUpdate::FetchBundles), root + kManifest);
    }

    void FetchBundles(const std::string& manifest) {
        const auto server = FromJson<AssetBundleInfo>(manifest);
        const auto local = LocalManifest();
        Log::Info("本地Bundle版本:{}线上Bundle版本:{}", local.version, server.version);
        // Hashes count only when the server's version is higher: with 5 on both sides nothing is
        // fetched, even if a hash differs.
        if (local.version >= server.version) return Finish();

        for (const auto& [name, bundle] : server.metaData) {
            auto had = local.metaData.find(name);
            if (had == local.metaData.end() || had->second.hashCode != bundle.hashCode) Need(name);
        }
        // The manifest is put in place last, so that an update that is killed is made again.
        for (const char* name : {"Android", "Android.manifest", kManifest}) Need(name);

        const std::filesystem::path stamp = InBuffer(kBufferStamp);
        // The stamp is compared as the manifest's whole text. Any difference clears the entire
        // buffer, so files of two manifests never mix in it.
        if (!Files::Exists(stamp) || Files::Read(stamp) != manifest) Files::Delete(stamp.parent_path());
        // Written before the downloads start, so that a run cut short leaves its files
        // recognisable to the next one.
        Files::Write(stamp, manifest);
        AppEngine::SDownloadManager->GetBytes(Then(&BundleUpdate::Install), needUpdate);
    }

    void Need(const std::string& name) {
        CheckName(name);
        // A name that is asked for twice moves to the end instead of being listed twice. If
        // `metaData` also lists "Android", then [Android, a] becomes [a, Android], and the closing
        // order of FetchBundles holds.
        std::erase_if(needUpdate, [&](const MultiDownloadMeta& each) { return each.location == name; });
        needUpdate.push_back({root + name, name});
    }

    void Install(const std::string& /*lastBytes*/) {
        // Copies in list order. If a copy throws on the way, the old manifest is still in place
        // and the buffer is kept, so the next check finds the same update due.
        for (const auto& [url, name] : needUpdate) Files::Write(Files::InDataFolder(name), Files::Read(InBuffer(name)));
        Files::Delete(Files::InDataFolder(DownloadManager::kBufferFolder));
        Finish();
    }

    void Fail(std::string_view error) {
        Log::Warning("The bundles were not updated: {}", error);
        Finish();
    }

    void Finish() { std::exchange(finished, {})(); }

    Action<> finished;
    std::string root;
    std::vector<MultiDownloadMeta> needUpdate;
};

}  // namespace

void ResourceUpdater::CheckUpdate(Action<> finishcallback) {
    std::make_shared<BundleUpdate>(std::move(finishcallback))->AskVersion();
}

}  // namespace pemmle

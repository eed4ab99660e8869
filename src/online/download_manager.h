// Runs downloads and posts, five at a time. Nothing is retried.
//
//     AppEngine::SDownloadManager->GetBytes({.OnSuccess = {this, &Avatar::OnPicture}}, url);
//
// In cache mode the bytes also go to a file in the data folder. What arrived of a download that was cut is kept in
// "NAME.downloading", and the next attempt asks only for the rest.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/net/http.h"
#include "framework/engine/module.h"
#include "framework/runtime/task_pool.h"

namespace pemmle {

class DownloadTask;

/// Each call carries the id that the request returned. One of `OnError` and `OnSuccess` comes, once, on a later frame.
struct DownloadListener {
    Action<int, const std::string& /*message*/> OnError{};
    /// Every frame of a single request. The progress is always 0.
    Action<int, float> OnUpdate{};
    Action<int, const std::string& /*bytes*/> OnSuccess{};
};

struct MultiDownloadMeta {
    std::string url;
    std::string location;
};

class DownloadManager : public IModule {
public:
    /// Seconds without new bytes after which a request fails with "time out".
    static constexpr int kTimeout = 30;
    /// Where the files of a group go, in the data folder.
    static constexpr char kBufferFolder[] = "Buffer";

    /// When it is on, the file is named like the last part of the address.
    enum class Cache { Off, On };

    void Execute(float deltaTime) override;
    double StillFor() const override { return downloadTasks.Count() > 0 ? 0 : std::numeric_limits<double>::infinity(); }
    void Shut() override;

    int GetBytes(DownloadListener listener, const std::string& url, Cache cache = Cache::Off, int timeout = kTimeout);
    /// In cache mode, to that path in the data folder.
    int GetFile(DownloadListener listener, const std::string& url, std::string location, int timeout = kTimeout);
    int PostBytes(DownloadListener listener, const std::string& url, const HttpFields& formFields,
                  Cache cache = Cache::Off, int timeout = kTimeout);

    // A group succeeds with the bytes of its last download, and the first failure stops the rest. Groups are numbered
    // apart from single requests.
    int GetBytes(DownloadListener listener, const std::vector<std::string>& listUrl, Cache cache = Cache::Off,
                 int timeout = kTimeout);
    int PostBytes(DownloadListener listener, const std::vector<std::string>& listUrl, const HttpFields& formFields,
                  Cache cache = Cache::Off, int timeout = kTimeout);
    /// In cache mode, to those paths in the buffer folder.
    int GetBytes(DownloadListener listener, const std::vector<MultiDownloadMeta>& metas, int timeout = kTimeout);

    /// The single request goes on, and its end is told to nobody.
    void RemoveListener(int id) { singleTaskListeners.erase(id); }

private:
    struct DownloadMultiTask {
        std::vector<const DownloadTask*> Tasks;
        DownloadListener Listener;
    };

    int AddSingle(DownloadListener listener, const std::shared_ptr<DownloadTask>& task);
    int AddGroup(DownloadListener listener, const std::vector<std::shared_ptr<DownloadTask>>& tasks);
    void OnSingleUpdate(const DownloadTask& task);
    void OnSingleEnd(const DownloadTask& task);
    void OnMemberEnd(int groupId, const DownloadTask& task);

    TaskPool<DownloadTask> downloadTasks;
    std::map<int, DownloadListener> singleTaskListeners;
    std::map<int, DownloadMultiTask> multiTaskListeners;
    int multiTaskId = 0;
};

}  // namespace pemmle

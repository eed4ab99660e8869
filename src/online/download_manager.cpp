/*
 * Wraps each request in a `DownloadTask`, hands it to a task pool and keeps its listener in a map
 * under the id that the caller gets back. `Execute` drives the pool, and a task reports its
 * progress or its end from `Update`. At the end the manager drops the task, takes the listener out
 * of the map and only then calls it. The members of a group share one listener, which hears of the
 * first failure or of the last success. In cache mode a task also joins what an earlier attempt
 * left with what arrives now.
 */
#include "online/download_manager.h"

#include "engine/loop.h"
#include "engine/storage/files.h"
#include "framework/logging/logger_helper.h"

namespace pemmle {
namespace {

// The status decides how `End` joins the bytes and whether `Keep` may store them as a partial
// file.
constexpr int kWhole = 200;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

using Tasks = std::vector<std::shared_ptr<DownloadTask>>;

std::optional<std::string> LocationOf(std::string_view url, DownloadManager::Cache cache) {
    if (cache == DownloadManager::Cache::Off) return std::nullopt;
    // The query goes first, so that a slash inside it is not taken for the last one:
    // "a/b/pic.png?v=c/d" gives "pic.png". Without any slash `rfind` gives `npos`, and adding 1
    // wraps to 0, which keeps the whole text. Addresses with the same last part share one file.
    url = url.substr(0, url.find_first_of("?#"));
    return std::string(url.substr(url.rfind('/') + 1));
}

}  // namespace

/// One request. It ends only inside `Update`, so that its owner has always had the time to note it.
class DownloadTask : public ITask {
public:
    /// With a `location` it is in cache mode.
    DownloadTask(HttpRequest request, int timeout, std::optional<std::string> location = {})
        : request(std::move(request)), location(std::move(location)), timeOut(static_cast<float>(timeout)) {}

    void Start() override {
        // The header goes into a copy, so that `request` stays as it was and `StartAfresh` can
        // send it again without a range.
        HttpRequest sent = request;
        try {
            if (location && Files::Exists(PartialFile())) {
                earlierBytes = Files::Read(PartialFile());
                // Offsets count from 0, so with 1000 bytes on disk "bytes=1000-" asks for the
                // first one that is not there yet.
                sent.headers.emplace_back("Range", fmt::format("bytes={}-", earlierBytes->size()));
            }
            call = Http::Send(std::move(sent));
        } catch (const FileError& failure) {
            // Only noted here. The next `Update` reports it, after the owner has the id.
            error = failure.what();
        }
    }

    void Stop() override {
        if (call) call->Abort();
    }

    void Update(float elapseSeconds) override {
        // Must come first: after a file error in `Start` there may be no `call` to look at.
        if (error) return OnEnd(*this);
        if (earlierBytes && call->status == kRangeNotSatisfiable) return StartAfresh();
        if (call->IsFinished()) return End(call->Succeeded() ? std::nullopt : std::optional(call->error));
        // Measures silence, not the whole duration: any new byte sets it back to 0. With a timeout
        // of 30, a slow download may take minutes, but 30 seconds without a byte end it.
        waitTime = call->bytesReceived > currentLength ? 0 : waitTime + elapseSeconds;
        currentLength = call->bytesReceived;
        if (waitTime >= timeOut) return End("time out");
        OnProgress(*this);
    }

    /// Gives the listener the outcome, under that id.
    void Tell(const DownloadListener& listener, int id) const {
        LoggerHelper::Contain([&] { error ? listener.OnError(id, *error) : listener.OnSuccess(id, bytes); });
    }

    bool Failed() const { return error.has_value(); }

    // Drawn from one counter for all tasks, members of groups included, so the ids of single
    // requests can have gaps. The first is 1.
    const int TransactionId = ++Id;
    Action<const DownloadTask&> OnProgress, OnEnd;

private:
    std::filesystem::path FinalFile() const { return Files::InDataFolder(*location); }
    std::filesystem::path PartialFile() const { return FinalFile() += ".downloading"; }

    /// The partial file is no beginning of what the server has now.
    void StartAfresh() {
        // Cleared first, so that `Update` does not come back here and `End` does not put the old
        // bytes in front. With the file gone too, `Start` sends no range.
        earlierBytes.reset();
        try {
            Files::Delete(PartialFile());
            Start();
        } catch (const FileError& failure) {
            error = failure.what();
        }
    }

    // `error` is set before `Keep`, which reads it to choose the file. With 1000 earlier bytes, a
    // 206 that brings 500 gives 1500, while a 200 that brings 1500 gives just those.
    void End(std::optional<std::string> failure) {
        error = std::move(failure);
        Stop();
        // A server that ignores the range sends everything again.
        bytes = (call->status == kPartialContent ? earlierBytes.value_or("") : "") + call->body;
        try {
            if (location) Keep();
        } catch (const FileError& unwritten) {
            // A file that cannot be written turns a finished download into a failure.
            error = unwritten.what();
        }
        OnEnd(*this);
    }

    void Keep() const {
        if (!error) {
            // The final file is written before the partial one is deleted, so a failed write
            // leaves the earlier part for the next attempt.
            Files::Write(FinalFile(), bytes);
            Files::Delete(PartialFile());
        } else if (call->status == kWhole || call->status == kPartialContent) {
            // Holds the joined bytes, so each further attempt goes on from the new end. After any
            // other status the body is no part of the file, and the partial file is left alone.
            Files::Write(PartialFile(), bytes);
        }
    }

    static inline int Id = 0;

    HttpRequest request;
    std::optional<std::string> location;
    float timeOut;
    float waitTime = 0;
    std::size_t currentLength = 0;
    std::shared_ptr<HttpCall> call;
    /// What an earlier attempt left.
    std::optional<std::string> earlierBytes;
    std::string bytes;
    std::optional<std::string> error;
};

void DownloadManager::Execute(float deltaTime) {
    downloadTasks.Update(deltaTime);
}

// The listeners are dropped without being told. The groups point at tasks that the pool holds, so
// they are cleared along with it.
void DownloadManager::Shut() {
    downloadTasks.ClearAllTask();
    singleTaskListeners.clear();
    multiTaskListeners.clear();
}

namespace {

std::shared_ptr<DownloadTask> TaskFor(const HttpRequest& request, DownloadManager::Cache cache, int timeout) {
    return std::make_shared<DownloadTask>(request, timeout, LocationOf(request.url, cache));
}

}  // namespace

int DownloadManager::GetBytes(DownloadListener listener, const std::string& url, Cache cache, int timeout) {
    return AddSingle(std::move(listener), TaskFor({.url = url}, cache, timeout));
}

int DownloadManager::GetFile(DownloadListener listener, const std::string& url, std::string location, int timeout) {
    return AddSingle(std::move(listener),
                     std::make_shared<DownloadTask>(HttpRequest{.url = url}, timeout, std::move(location)));
}

int DownloadManager::PostBytes(DownloadListener listener, const std::string& url, const HttpFields& formFields,
                               Cache cache, int timeout) {
    return AddSingle(std::move(listener), TaskFor(Http::FormPost(url, formFields), cache, timeout));
}

int DownloadManager::GetBytes(DownloadListener listener, const std::vector<std::string>& listUrl, Cache cache,
                              int timeout) {
    Tasks tasks;
    for (const std::string& url : listUrl) tasks.push_back(TaskFor({.url = url}, cache, timeout));
    return AddGroup(std::move(listener), tasks);
}

int DownloadManager::PostBytes(DownloadListener listener, const std::vector<std::string>& listUrl,
                               const HttpFields& formFields, Cache cache, int timeout) {
    Tasks tasks;
    for (const std::string& url : listUrl) tasks.push_back(TaskFor(Http::FormPost(url, formFields), cache, timeout));
    return AddGroup(std::move(listener), tasks);
}

int DownloadManager::GetBytes(DownloadListener listener, const std::vector<MultiDownloadMeta>& metas, int timeout) {
    Tasks tasks;
    for (const auto& [url, location] : metas) {
        // A location of "pics/a.png" becomes "Buffer/pics/a.png" in the data folder.
        const std::string buffered = fmt::format("{}/{}", kBufferFolder, location);
        tasks.push_back(std::make_shared<DownloadTask>(HttpRequest{.url = url}, timeout, buffered));
    }
    return AddGroup(std::move(listener), tasks);
}

int DownloadManager::AddGroup(DownloadListener listener, const Tasks& tasks) {
    const int id = ++multiTaskId;
    if (tasks.empty()) {
        // Posted rather than called at once, so that the caller has the id before its listener
        // hears of it.
        Loop::Post({this, [listener, id] { listener.OnSuccess(id, ""); }});
        return id;
    }
    DownloadMultiTask& group = multiTaskListeners[id];
    group.Listener = std::move(listener);
    for (const auto& task : tasks) {
        // `OnProgress` is not set for members, so the listener of a group gets no `OnUpdate`.
        task->OnEnd = {this, [this, id](const DownloadTask& ended) { OnMemberEnd(id, ended); }};
        group.Tasks.push_back(task.get());
        downloadTasks.AddTask(task);
    }
    return id;
}

int DownloadManager::AddSingle(DownloadListener listener, const std::shared_ptr<DownloadTask>& task) {
    task->OnProgress = {this, &DownloadManager::OnSingleUpdate};
    task->OnEnd = {this, &DownloadManager::OnSingleEnd};
    // Stored before the task enters the pool, so that an end finds its listener.
    singleTaskListeners[task->TransactionId] = std::move(listener);
    downloadTasks.AddTask(task);
    return task->TransactionId;
}

void DownloadManager::OnSingleUpdate(const DownloadTask& task) {
    auto found = singleTaskListeners.find(task.TransactionId);
    // No entry means that `RemoveListener` was called, and the download goes on in silence.
    if (found != singleTaskListeners.end()) found->second.OnUpdate(task.TransactionId, 0);
}

void DownloadManager::OnSingleEnd(const DownloadTask& task) {
    downloadTasks.RemoveTask(&task);
    // Taken out of the map before the call, so the listener can start or remove requests from
    // inside it and is not told twice.
    if (auto entry = singleTaskListeners.extract(task.TransactionId)) task.Tell(entry.mapped(), task.TransactionId);
}

void DownloadManager::OnMemberEnd(int groupId, const DownloadTask& task) {
    downloadTasks.RemoveTask(&task);
    auto& running = multiTaskListeners.at(groupId).Tasks;
    // The ended task leaves the list first, so that an empty list means it was the last, and the
    // loop below does not remove it again.
    std::erase(running, &task);
    // Of three members, the first two successes return here and the third is told with its own
    // bytes. The last is the last to finish, not the last in the caller's list. A failure passes
    // at once and removes the others.
    if (!task.Failed() && !running.empty()) return;
    for (const DownloadTask* other : running) downloadTasks.RemoveTask(other);
    task.Tell(multiTaskListeners.extract(groupId).mapped().Listener, groupId);
}

}  // namespace pemmle

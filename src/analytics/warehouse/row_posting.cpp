#include "analytics/warehouse/row_posting.h"

#include <nlohmann/json.hpp>

#include "data/storage/u_player_prefs.h"
#include "engine/net/http.h"
#include "framework/logging/logger_helper.h"
#include "online/url_setting.h"

namespace pemmle::Warehouse {
namespace {

constexpr char kRowPath[] = "/Pelk/Zell/bq";
constexpr char kBatchPath[] = "/newvexly/insertbq/putMultipleData";
constexpr char kQueueKey[] = "bq_retry_report_data";
constexpr char kUnacceptedKey[] = "weekrank_end_fail_bq_record";
constexpr float kTimeout = 30;
/// Months of play without a network must not grow the store, or a batch, without end. The oldest rows go first.
constexpr std::size_t kMostQueuedRows = 200;
/// These are posted as they are, but kept out of the log.
constexpr std::array kPrivateColumns{"orderInformation", "email"};

std::string Indented(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

Json ToRecord(const Row& row) {
    Json record = Json::object();
    for (const Column& column : row) {
        Json& cell = record[column.name];
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (!std::is_same_v<T, std::monostate>) WriteJson(cell, value);
            },
            column.value);
    }
    return record;
}

Json Masked(Json record) {
    for (const char* name : kPrivateColumns) {
        if (record.contains(name)) record[name] = "***";
    }
    return record;
}

/// A discarded value when there is none or it cannot be read.
Json ReadStored(const char* key) {
    return Json::parse(UPlayerPrefs::GetString(key), nullptr, /*allow_exceptions=*/false);
}

std::shared_ptr<HttpCall> Send(const char* path, const Json& rows, Action<const HttpCall&> completed) {
    HttpRequest request = Http::FormPost(URLSetting::Service("reports", path), {{"row", Indented(rows)}});
    request.timeout = kTimeout;
    return Http::Send(std::move(request), std::move(completed));
}

/// Rows that got no answer, oldest first. Every change is stored at once.
class RetryQueue {
public:
    static RetryQueue& Get() {
        static RetryQueue queue;
        return queue;
    }

    /// Takes the stored queue, which another start may have changed: the store is what counts. A row that is on its
    /// way keeps its batch, so that its reply does not queue it twice.
    void Load() {
        Json stored = ReadStored(kQueueKey);
        if (!stored.is_array()) return;
        std::vector<Entry> loaded;
        for (Json& record : stored) {
            if (!record.is_object()) continue;
            auto sent = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.record == record; });
            loaded.push_back({std::move(record), sent == entries.end() ? 0 : sent->batch});
            if (sent != entries.end()) entries.erase(sent);
        }
        entries = std::move(loaded);
    }

    void Add(Json record) {
        entries.push_back({std::move(record)});
        Store();
    }

    void SendOneTable() {
        int batch = ++batchesSent;
        Json rows = Json::array();
        for (Entry& entry : entries | std::views::reverse) {
            if (entry.batch || (!rows.empty() && TableOf(entry.record) != TableOf(rows.front()))) continue;
            entry.batch = batch;
            rows.push_back(entry.record);
        }
        if (rows.empty()) return;
        Send(kBatchPath, rows, Unowned([batch, rows](const HttpCall& call) { Get().OnReply(batch, rows, call); }));
    }

private:
    struct Entry {
        Json record;
        int batch = 0;  ///< the one in which it is on its way, if any
    };

    RetryQueue() { Load(); }

    static Json TableOf(const Json& record) { return record.value("table", Json()); }

    void OnReply(int batch, const Json& rows, const HttpCall& call) {
        std::erase_if(entries, [batch](const Entry& entry) { return entry.batch == batch; });
        if (!call.Succeeded()) {
            for (const Json& record : rows) entries.push_back({record});
        }
        Store();
    }

    /// Drops the oldest rows beyond the bound, whether they were added or came back from a failed batch.
    void Store() {
        if (entries.size() > kMostQueuedRows) entries.erase(entries.begin(), entries.end() - kMostQueuedRows);
        if (entries.empty()) return UPlayerPrefs::DeleteKey(kQueueKey);
        Json rows = Json::array();
        for (const Entry& entry : entries) rows.push_back(entry.record);
        UPlayerPrefs::SetString(kQueueKey, Indented(rows));
    }

    std::vector<Entry> entries;
    int batchesSent = 0;
};

/// Logs the outcome, and answers whether the host took the row.
bool WasAccepted(const Table& table, const HttpCall& call) {
    if (!call.Succeeded()) {
        Log::Warning("<color=#FF0000>上报失败__{} -- {}{}</color>", call.error, table.label, table.name);
        return false;
    }
    Log::Info("<color=#00FF00>上报成功xx{}{}</color>", table.label, table.name);
    Log::Info("{}{} result : {}", table.label, table.name, call.body);
    return Contains(call.body, "ok");
}

std::shared_ptr<HttpCall> PostRecord(const Table& table, const Json& record, Action<const HttpCall&> completed) {
    Log::Info("<color=#CF38C9>PostCommTable BQ: {}{}</color>", table.name, table.label);
    Log::Info("{}__上报：{}", table.name, Indented(Masked(record)));
    return Send(kRowPath, record, std::move(completed));
}

}  // namespace

Column::Column(const char* name, const std::optional<std::string>& text) : name(name) {
    if (text) value = *text;
}

Row operator+(Row first, const Row& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string RowText(const Row& row) {
    return Indented(ToRecord(row));
}

void PostCommTable(const Table& table, const Row& row) {
    Json record = ToRecord(row);
    record["table"] = table.name;
    PostRecord(table, record, Unowned([table, record](const HttpCall& call) {
                   if (WasAccepted(table, call)) return;
                   if (table.delivery == Delivery::Retry && !call.Succeeded()) RetryQueue::Get().Add(record);
                   if (table.delivery == Delivery::UntilAccepted)
                       UPlayerPrefs::SetString(kUnacceptedKey, DumpJson(record));
               }));
}

void Post(const Table& table, const std::function<Row()>& build) {
    LoggerHelper::Contain([&] { PostCommTable(table, build()); });
}

void ResendUnaccepted(const Table& table) {
    // Scenes can change faster than the host answers, and it would then get the row several times.
    static std::shared_ptr<HttpCall> resend;
    Json record = ReadStored(kUnacceptedKey);
    if (!record.is_object() || (resend && !resend->IsFinished())) return;
    resend = PostRecord(table, record, Unowned([table](const HttpCall& call) {
                            if (WasAccepted(table, call)) UPlayerPrefs::DeleteKey(kUnacceptedKey);
                        }));
}

void LoadQueued() {
    RetryQueue::Get().Load();
}

void RetryQueued() {
    RetryQueue::Get().SendOneTable();
}

}  // namespace pemmle::Warehouse

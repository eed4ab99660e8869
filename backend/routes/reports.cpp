// The report warehouse. It keeps only the latest rows.
#include <algorithm>
#include <functional>

#include "backend/core/route.h"

namespace pemmle::backend {
namespace {

constexpr std::int64_t kKeptRows = 2000;

const Schema reports("CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY, time INTEGER, name TEXT, row TEXT)");

/// The game takes any reply with the letters "ok" in it for success, so a refusal never quotes the request.
Reply Answer(bool accepted) {
    return accepted ? Reply{Status::kOk, "ok", "text/plain"} : Reply{Status::kBadRequest, "bad row", "text/plain"};
}

bool IsRow(const Json& row) {
    return row.is_object() && row.contains("table") && row["table"].is_string() &&
           std::all_of(row.begin(), row.end(), std::mem_fn(&Json::is_primitive));
}

Json PostedRows(const Call& call) {
    auto field = call.request.parameters.find("row");
    if (field == call.request.parameters.end()) return {};
    return Json::parse(field->second, nullptr, /*allow_exceptions=*/false);
}

void Keep(Call& call, const Json& row) {
    call.db.Run("INSERT INTO reports VALUES (NULL, ?, ?, ?)", {call.now, row["table"].get<std::string>(), row.dump()});
    call.db.Run("DELETE FROM reports WHERE id <= last_insert_rowid() - ?", {kKeptRows});
}

const Route putRow(Method::Post, "/Pelk/Zell/bq", [](Call& call) {
    const Json row = PostedRows(call);
    if (!IsRow(row)) return Answer(false);
    Keep(call, row);
    return Answer(true);
});

const Route putBatch(Method::Post, "/newvexly/insertbq/putMultipleData", [](Call& call) {
    const Json rows = PostedRows(call);
    if (!rows.is_array() || !std::all_of(rows.begin(), rows.end(), IsRow)) return Answer(false);
    for (const Json& row : rows) Keep(call, row);
    return Answer(true);
});

}  // namespace
}  // namespace pemmle::backend

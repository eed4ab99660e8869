// The cloud's file storage. It keeps only the latest files.
#include "backend/core/route.h"

namespace pemmle::backend {
namespace {

// Stores a request's body under its path and hands the same bytes back, or 404 for an unknown
// path.
constexpr std::int64_t kKeptFiles = 50;

const Schema cloud("CREATE TABLE IF NOT EXISTS cloud_files (id INTEGER PRIMARY KEY, path TEXT UNIQUE, bytes BLOB)");

const Route storeFile(Method::Put, "/cloud/files/*", [](Call& call) {
    call.db.Run("REPLACE INTO cloud_files VALUES (NULL, ?, ?)", {call.request.path, call.request.body});
    // Storing a path again gives it a new, highest id, so age counts from the last write. After id
    // 120, ids up to 70 go.
    call.db.Run("DELETE FROM cloud_files WHERE id <= last_insert_rowid() - ?", {kKeptFiles});
    return Success();
});

const Route fetchFile(Method::Get, "/cloud/files/*", [](Call& call) {
    const auto row = call.db.First("SELECT bytes FROM cloud_files WHERE path = ?", {call.request.path});
    return row ? Reply{Status::kOk, row->Text(0), "application/octet-stream"} : Reply{Status::kNotFound, ""};
});

}  // namespace
}  // namespace pemmle::backend

// The backend's data. Values are always bound to the `?` marks of a statement, never written into its text.
//
//     db.Run("INSERT INTO scores VALUES (?, ?)", {device, 25});
//     for (const Row& row : db.Run("SELECT device, score FROM scores")) total += row.Int(1);
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace pemmle::backend {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// Columns count from 0. A NULL reads as 0 or the empty text.
struct Row {
    std::vector<SqlValue> columns;

    std::int64_t Int(std::size_t column) const;
    std::string Text(std::size_t column) const;
};

/// The data cannot be kept, as on a full disk or in a read-only folder. The message names the file and what to do.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Opening {
    std::filesystem::path file;
    /// Statements that run, in one transaction, whenever it is opened.
    std::vector<const char*> schemas;
    /// Hears, in words for whoever runs the backend, that a damaged file was set aside.
    std::function<void(const std::string&)> tell;
};

class Database {
public:
    /// Opens the file, or begins it in a folder that it makes. A damaged file is moved aside, to
    /// "backend.db.damaged-N" with its journal, and begun anew. Throws `DataError` when the file cannot be used.
    explicit Database(const Opening& opening);
    ~Database();

    /// One statement, and the rows that it gives.
    std::vector<Row> Run(const char* sql, const std::vector<SqlValue>& values = {});
    /// The first row, if there is one.
    std::optional<Row> First(const char* sql, const std::vector<SqlValue>& values = {});
    /// Several statements without values.
    void RunScript(const char* sql);
    /// Keeps all that `work` changes, or nothing when it throws. Throws `DataError` when the disk is full or the
    /// folder read-only.
    void Transact(const std::function<void()>& work);

private:
    void Connect(const Opening& opening);
    /// False, and not connected, when the file turns out to be damaged.
    bool ConnectUnlessDamaged(const Opening& opening);
    /// Sets the file aside and begins a new one.
    void BeginAnew(const Opening& opening);
    void FoldJournalOnClose(bool fold);

    std::filesystem::path file;
    std::unique_ptr<SQLite::Database> connection;
};

}  // namespace pemmle::backend

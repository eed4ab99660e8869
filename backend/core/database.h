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

class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// One statement, and the rows that it gives.
    std::vector<Row> Run(const char* sql, const std::vector<SqlValue>& values = {});
    /// The first row, if there is one.
    std::optional<Row> First(const char* sql, const std::vector<SqlValue>& values = {});
    /// Several statements without values.
    void RunScript(const char* sql);
    /// Keeps all that `work` changes, or nothing when it throws.
    void Transact(const std::function<void()>& work);

private:
    std::unique_ptr<SQLite::Database> connection;
};

}  // namespace pemmle::backend

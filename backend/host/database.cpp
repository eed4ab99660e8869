#include "backend/core/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace pemmle::backend {
namespace {

constexpr int kBusyMilliseconds = 2000;

void Bind(SQLite::Statement& statement, int position, const SqlValue& value) {
    std::visit(
        [&]<class T>(const T& held) {
            if constexpr (!std::is_same_v<T, std::monostate>) statement.bind(position, held);
        },
        value);
}

SqlValue ValueOf(const SQLite::Column& column) {
    if (column.isNull()) return {};
    if (column.isInteger()) return std::int64_t{column.getInt64()};
    if (column.isFloat()) return column.getDouble();
    return column.getString();
}

template <class T>
T OrEmpty(const SqlValue& value) {
    return std::holds_alternative<std::monostate>(value) ? T{} : std::get<T>(value);
}

}  // namespace

std::int64_t Row::Int(std::size_t column) const {
    return OrEmpty<std::int64_t>(columns.at(column));
}

std::string Row::Text(std::size_t column) const {
    return OrEmpty<std::string>(columns.at(column));
}

Database::Database(const std::filesystem::path& file)
    : connection(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                    kBusyMilliseconds)) {
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

Database::~Database() = default;

std::vector<Row> Database::Run(const char* sql, const std::vector<SqlValue>& values) {
    SQLite::Statement statement(*connection, sql);
    int position = 0;
    for (const SqlValue& value : values) Bind(statement, ++position, value);

    std::vector<Row> rows;
    while (statement.executeStep()) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < statement.getColumnCount(); ++i) row.columns.push_back(ValueOf(statement.getColumn(i)));
    }
    return rows;
}

std::optional<Row> Database::First(const char* sql, const std::vector<SqlValue>& values) {
    std::vector<Row> rows = Run(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::RunScript(const char* sql) {
    connection->exec(sql);
}

void Database::Transact(const std::function<void()>& work) {
    SQLite::Transaction transaction(*connection);
    work();
    transaction.commit();
}

}  // namespace pemmle::backend

#include "backend/core/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace pemmle::backend {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 2000;
constexpr int kPrimaryCode = 0xff;
/// The journal and its index lie beside the file, and belong to it.
constexpr const char* kCompanions[] = {"-wal", "-shm", ""};

int PrimaryCode(const SQLite::Exception& error) {
    return error.getErrorCode() & kPrimaryCode;
}

bool MeansDamage(const SQLite::Exception& error) {
    return PrimaryCode(error) == SQLITE_CORRUPT || PrimaryCode(error) == SQLITE_NOTADB;
}

bool CanWrite(const fs::path& path) {
    return access(path.c_str(), W_OK) == 0;
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

/// A file that does not begin as SQLite's do is set aside before SQLite opens it, so that its journal stays as it was.
bool BeginsAsDatabase(const fs::path& file) {
    static constexpr std::string_view kHeader("SQLite format 3\0", 16);
    if (!fs::exists(file) || fs::file_size(file) == 0) return true;
    std::string start(kHeader.size(), '\0');
    std::ifstream(file, std::ios::binary).read(start.data(), static_cast<std::streamsize>(start.size()));
    return start == kHeader;
}

fs::path SetAside(const fs::path& file) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    for (const char* suffix : kCompanions) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
    return aside;
}

/// Less than this, and a failed write is taken for a full disk.
constexpr std::uintmax_t kNearlyFull = 64 * 1024;

bool IsFull(const fs::path& folder, int code, int systemError) {
    std::error_code unknown;
    const bool nearlyFull = fs::space(folder, unknown).available < kNearlyFull && !unknown;
    return code == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT ||
           (code == SQLITE_IOERR && nearlyFull);
}

bool IsReadOnly(const fs::path& file, int code, int systemError) {
    if (systemError == EROFS || systemError == EACCES || systemError == EPERM) return true;
    const bool mayBe =
        code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN || code == SQLITE_IOERR;
    return mayBe && (!CanWrite(FolderOf(file)) || (fs::exists(file) && !CanWrite(file)));
}

/// What went wrong and what to do, for someone who has never heard of SQLite. `systemError` is the errno of the
/// failure, when SQLite knows it.
std::string Explain(const fs::path& file, const SQLite::Exception& error, int systemError) {
    const int code = PrimaryCode(error);
    if (IsFull(FolderOf(file), code, systemError)) {
        return fmt::format(
            "The server cannot keep its data in {}: the disk is full. Free some space on it, or "
            "name another folder with --data-dir.",
            file.string());
    }
    if (IsReadOnly(file, code, systemError)) {
        return fmt::format(
            "The server cannot keep its data in {}: the folder cannot be written to. Make it "
            "writable, or name another folder with --data-dir.",
            file.string());
    }
    return fmt::format("The server cannot open its data in {}: {}.", file.string(), error.what());
}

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

Database::Database(const Opening& opening) : file(opening.file) {
    try {
        fs::create_directories(FolderOf(file));
        if (!BeginsAsDatabase(file) || !ConnectUnlessDamaged(opening)) BeginAnew(opening);
    } catch (const SQLite::Exception& error) {
        const int systemError = connection ? sqlite3_system_errno(connection->getHandle()) : 0;
        throw DataError(Explain(file, error, systemError));
    } catch (const fs::filesystem_error& error) {
        throw DataError(fmt::format("The server cannot keep its data in {}: {}. Name another folder with --data-dir.",
                                    file.string(), error.code().message()));
    }
}

bool Database::ConnectUnlessDamaged(const Opening& opening) {
    try {
        Connect(opening);
        return true;
    } catch (const SQLite::Exception& error) {
        if (!MeansDamage(error)) throw;
        connection.reset();
        return false;
    }
}

void Database::BeginAnew(const Opening& opening) {
    const fs::path aside = SetAside(opening.file);
    if (opening.tell) {
        opening.tell(
            fmt::format("The server's data in {} is damaged. It was moved aside, to {} in the same folder, "
                        "and new data is begun.",
                        opening.file.string(), aside.filename().string()));
    }
    Connect(opening);
}

void Database::FoldJournalOnClose(bool fold) {
    sqlite3_db_config(connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

void Database::Connect(const Opening& opening) {
    connection = std::make_unique<SQLite::Database>(opening.file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                    kBusyMilliseconds);
    // Closing would fold the journal into a file that may be damaged, and so change what is set aside.
    FoldJournalOnClose(false);
    // Held alone, the journal's index lies in memory and not in a shared file that is mapped: a mapped page that the
    // disk refuses kills the process, where a write that it refuses is only an error.
    RunScript("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (connection->execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw SQLite::Exception("the check of its pages failed", SQLITE_CORRUPT);
    }
    FoldJournalOnClose(true);
    Transact([&] {
        for (const char* schema : opening.schemas) RunScript(schema);
    });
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
    try {
        SQLite::Transaction transaction(*connection);
        work();
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        // The disk may fill up, or the folder turn read-only, long after the start.
        const int systemError = sqlite3_system_errno(connection->getHandle());
        if (!IsFull(FolderOf(file), PrimaryCode(error), systemError) &&
            !IsReadOnly(file, PrimaryCode(error), systemError)) {
            throw;
        }
        throw DataError(Explain(file, error, systemError));
    }
}

}  // namespace pemmle::backend

#include "engine/storage/prefs_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <limits>

#include "engine/core/log_output.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace pemmle {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournalSuffix = "-wal";

/// Another program's database may be sound, but holds tables that are not ours.
constexpr const char* kForeignTables =
    "SELECT count(*) FROM sqlite_master WHERE name <> 'prefs' AND name NOT LIKE 'sqlite_%'";
constexpr const char* kNotOurs = "the file holds another program's tables";

/// Our statements are fixed, so a plain error means that the file holds some other table.
bool MeansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// The start of what the player is told about a file that is set aside.
std::string WhatIsWrong(const SQLite::Exception& error, const fs::path& path) {
    return error.what() == std::string_view(kNotOurs)
               ? fmt::format("{} belongs to another program and holds no saved game", path.string())
               : fmt::format("The saved game {} is damaged", path.string());
}

/// Closing normally folds the journal into the file, which must not happen to a file that may be damaged.
void FoldJournalOnClose(SQLite::Database& database, bool fold) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

Prefs::Value ValueOf(const SQLite::Column& column) {
    if (column.isInteger()) return column.getInt();
    if (column.isFloat()) return static_cast<float>(column.getDouble());
    if (column.isNull()) return std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as null
    return column.getString();
}

Prefs::Entries ReadEntries(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        throw SQLite::Exception("the integrity check failed", SQLITE_CORRUPT);
    }
    Prefs::Entries entries;
    SQLite::Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.executeStep()) entries.emplace(rows.getColumn(0).getString(), ValueOf(rows.getColumn(1)));
    return entries;
}

/// For a disk that cannot be written. It would miss what a journal holds, so with one it throws.
Prefs::Entries ReadWithoutWriting(const fs::path& path) {
    const std::string journal = path.string() + kJournalSuffix;
    if (Files::Exists(journal) && fs::file_size(journal) > 0) throw FileError("the folder cannot be written to");
    const std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(path.string(), "%", "%25"), "?", "%3F"), "#", "%23");
    SQLite::Database database("file:" + escaped + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    return ReadEntries(database);
}

}  // namespace

PrefsFile::PrefsFile(fs::path path) : path(std::move(path)) {}

PrefsFile::~PrefsFile() {
    if (database) FoldJournalOnClose(*database, true);
}

Prefs::Entries PrefsFile::Read() {
    if (!fs::exists(path)) return {};
    try {
        Connect();
        return ReadEntries(*database);
    } catch (const SQLite::Exception& error) {
        database.reset();
        if (MeansDamage(error)) {
            SetAside(WhatIsWrong(error, path));
            return {};
        }
    }
    try {
        return ReadWithoutWriting(path);
    } catch (const std::exception& error) {
        throw FileError(fmt::format("Cannot read the saved game in {}: {}.", path.string(), error.what()));
    }
}

void PrefsFile::Write(const Prefs::Entries& entries, const std::set<std::string>& changed) {
    try {
        if (!database) Connect();
        SQLite::Transaction transaction(*database);
        SQLite::Statement put(*database, "REPLACE INTO prefs (key, value) VALUES (?, ?)");
        SQLite::Statement remove(*database, "DELETE FROM prefs WHERE key = ?");
        auto write = [&](const std::string& key) {
            auto entry = entries.find(key);
            SQLite::Statement& statement = entry == entries.end() ? remove : put;
            statement.bind(1, key);
            if (entry != entries.end()) std::visit([&](const auto& value) { put.bind(2, value); }, entry->second);
            statement.exec();
            statement.reset();
        };
        for (const std::string& key : changed) write(key);
        if (startingOver) {
            for (const auto& [key, value] : entries) write(key);
        }
        transaction.commit();
        startingOver = false;
    } catch (const SQLite::Exception& error) {
        database.reset();
        if (MeansDamage(error) && !startingOver) SetAside(WhatIsWrong(error, path));
        throw;
    }
}

void PrefsFile::Connect() {
    database = std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    FoldJournalOnClose(*database, false);
    // Exclusive before the first read, so that no shared-memory file is made; the tables are looked at before
    // anything is written, so that a file that is not ours is set aside as it was.
    database->exec("PRAGMA locking_mode = EXCLUSIVE");
    if (database->execAndGet(kForeignTables).getInt() > 0) throw SQLite::Exception(kNotOurs, SQLITE_NOTADB);
    // With a write-ahead journal a commit survives a kill without waiting for the disk, so frames stay smooth.
    database->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void PrefsFile::SetAside(std::string_view wrong) {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    for (const char* suffix : {kJournalSuffix, ""}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
    }
    startingOver = true;
    Log::TellPlayer(fmt::format("{}. It was moved to {}, and a new game is begun.", wrong, aside));
}

}  // namespace pemmle

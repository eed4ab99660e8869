#include "engine/storage/prefs_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/log_output.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace pemmle {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournalSuffix = "-wal";
/// As many links as the system follows before it gives up.
constexpr int kMostLinks = 40;
/// A write finds another save where its own should be at most once, and then makes a file of its own beside it.
constexpr int kTriesToWrite = 2;
/// As SQLite makes its files, before the user's mask.
constexpr mode_t kFileMode = 0644;

/// Marks the file as a saved game of this game, in its header, where any program can read it.
constexpr int kApplicationId = 0x506d6d6c;  // "Pmml"
/// How the saved game is laid out. A later version writes a higher number, and may rely on what this one does not
/// know of, so this version never writes into its save.
constexpr int kFormat = 1;

/// Another program's database may be sound, but holds tables that are not ours.
constexpr const char* kNotOurs = "the file holds another program's tables";
constexpr const char* kLater = "the file was written by a later version";

/// What a file holds, as far as telling whose it is goes.
struct Contents {
    int applicationId = 0;
    int format = 0;
    bool hasEntries = false;   ///< a table `prefs` with the columns `key` and `value`
    bool hasTables = false;    ///< any table at all
    bool onlyEntries = false;  ///< the table `prefs` with those two columns, and no other table or column
};

Contents ContentsOf(SQLite::Database& database) {
    Contents contents{.applicationId = database.execAndGet("PRAGMA application_id").getInt(),
                      .format = database.execAndGet("PRAGMA user_version").getInt()};
    const int tables =
        database.execAndGet("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")
            .getInt();
    const int columns = database.execAndGet("SELECT count(*) FROM pragma_table_info('prefs')").getInt();
    contents.hasTables = tables > 0;
    contents.hasEntries =
        database.execAndGet("SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')")
            .getInt() == 2;
    contents.onlyEntries = contents.hasEntries && tables == 1 && columns == 2;
    return contents;
}

/// Throws unless the file is a saved game of this version or an earlier one, or empty. Another program's file, and a
/// later version's save, are set aside as damaged ones are, and never written.
void Recognise(SQLite::Database& database) {
    const Contents contents = ContentsOf(database);
    if (contents.applicationId == kApplicationId) {
        if (contents.format > kFormat) throw SQLite::Exception(kLater, SQLITE_NOTADB);
        if (contents.hasEntries || !contents.hasTables) return;
    } else if (contents.applicationId == 0 && contents.format == 0) {
        // Unmarked: an empty file, or a save of a version from before the mark, which held our table alone.
        if (contents.onlyEntries || !contents.hasTables) return;
    }
    throw SQLite::Exception(kNotOurs, SQLITE_NOTADB);
}

/// Our statements are fixed, so a plain error means that the file holds some other table.
bool MeansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// What the player is told about a file that is set aside, and the name that it is given beside the game's.
struct Aside {
    std::string wrong;  ///< a sentence without its full stop
    std::string_view ending;
    std::string_view advice;  ///< a sentence more, or nothing
};

Aside AsideFor(const SQLite::Exception& error, const fs::path& path) {
    const std::string folder = path.parent_path().string();
    if (error.what() == std::string_view(kNotOurs)) {
        return {.wrong = fmt::format("The file {} in the folder {} belongs to another program and holds no saved game",
                                     path.filename().string(), folder),
                .ending = "damaged"};
    }
    if (error.what() == std::string_view(kLater)) {
        return {.wrong = fmt::format("Your saved game in the folder {} was written by a later version of Pemmle, "
                                     "which this one must not change",
                                     folder),
                .ending = "later",
                .advice = "To play on from it, put {aside} in the place of {file} and start the later version."};
    }
    return {.wrong = fmt::format("Your saved game in the folder {} was damaged", folder), .ending = "damaged"};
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
    if (!ContentsOf(database).hasEntries) return entries;
    SQLite::Statement rows(database, "SELECT key, value FROM prefs");
    while (rows.executeStep()) entries.emplace(rows.getColumn(0).getString(), ValueOf(rows.getColumn(1)));
    return entries;
}

bool IsEmpty(const fs::path& file) {
    std::error_code unknown;
    return fs::is_regular_file(file, unknown) && fs::file_size(file, unknown) == 0;
}

/// For a disk that cannot be written. It would miss what a journal holds, so with one it throws.
Prefs::Entries ReadWithoutWriting(const fs::path& path) {
    const std::string journal = path.string() + kJournalSuffix;
    if (Files::Exists(journal) && fs::file_size(journal) > 0) throw FileError("the folder cannot be written to");
    const std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(path.string(), "%", "%25"), "?", "%3F"), "#", "%23");
    SQLite::Database database("file:" + escaped + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    Recognise(database);
    return ReadEntries(database);
}

/// Where a path leads, link after link, so that a file can be made there alone. A link that cannot be read is left as
/// it is, and the file is not made.
fs::path WhereLinksLead(fs::path path) {
    std::error_code unknown;
    for (int links = 0; links < kMostLinks && fs::is_symlink(fs::symlink_status(path, unknown)); ++links) {
        const fs::path to = fs::read_symlink(path, unknown);
        if (unknown) break;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return path;
}

/// Whether a name is in use, as a file, a folder, a link that leads nowhere, or a journal.
bool IsTaken(const fs::path& file) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(file, unknown)) ||
           fs::exists(fs::symlink_status(file.string() + kJournalSuffix, unknown));
}

std::string CannotBeSaved(const fs::path& path, std::string_view why) {
    return fmt::format("Your progress cannot be saved in {}: {}.", path.string(), why);
}

}  // namespace

PrefsFile::PrefsFile(fs::path path) : home(path), path(std::move(path)) {}

PrefsFile::~PrefsFile() {
    if (!database) return;
    // Folding would write into a file that has lost its place, and then delete whatever journal has its name. Left
    // unfolded, a journal is read again at the next start.
    const bool inPlace = Leads(path, own);
    FoldJournalOnClose(*database, inPlace);
    database.reset();
    if (!inPlace) DropLostJournal();
}

fs::path PrefsFile::Folder() const {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

Prefs::Entries PrefsFile::Read() {
    if (fs::is_directory(path)) {
        throw FileError(fmt::format(
            "The saved game cannot be opened: {} is a folder, where the game keeps a file. Move that folder away, or "
            "choose another data folder with --data-dir.",
            path.string()));
    }
    if (!fs::exists(path)) return {};
    own = IdentityAt(path);
    if (IsEmpty(path) && !(Files::Exists(path.string() + kJournalSuffix) && !IsEmpty(path.string() + kJournalSuffix))) {
        Log::TellPlayer(fmt::format("The saved game prefs.db in the folder {} was empty, and a new game is begun.",
                                    Folder().string()));
    }
    try {
        Connect();
        return ReadEntries(*database);
    } catch (const SQLite::Exception& error) {
        database.reset();
        if (MeansDamage(error)) {
            const Aside aside = AsideFor(error, path);
            SetAside(aside.wrong, aside.ending, aside.advice);
            return {};
        }
    } catch (const FileError&) {
        database.reset();
        throw;
    }
    try {
        return ReadWithoutWriting(path);
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& error) {
        throw FileError(fmt::format("Cannot read the saved game in {}: {}.", path.string(), error.what()));
    }
}

void PrefsFile::Write(const Prefs::Entries& entries, const std::set<std::string>& changed) {
    try {
        if (changed.empty() && !database) return;
        if (database && !IsInPlace()) {
            // Another file has taken its place since the last write, so the game lets go of its own, which no path
            // leads to now, and goes on in a new one.
            database.reset();
        }
        if (!database) ConnectToOwn();
        if (changed.empty() && !startingOver) return;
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
        NoteJournal();
    } catch (const SQLite::Exception& error) {
        if (database) NoteJournal();  // a write that failed may have touched it
        if (MeansDamage(error)) {
            database.reset();
            if (!startingOver) {
                const Aside aside = AsideFor(error, path);
                SetAside(aside.wrong, aside.ending, aside.advice);
            }
        }
        // Otherwise the connection stays, and with it the lock on the file, so that no other program can take the
        // file while the disk refuses writes, and the next try writes where this one failed.
        throw FileError(CannotBeSaved(path, error.what()));
    }
}

std::optional<PrefsFile::Identity> PrefsFile::IdentityAt(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) == 0) return Identity{.device = status.st_dev, .inode = status.st_ino};
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw FileError(CannotBeSaved(file, std::generic_category().message(errno)));
}

void PrefsFile::ConnectToOwn() {
    for (int tries = 0; tries < kTriesToWrite; ++tries) {
        if (own) {
            const std::optional<Identity> there = IdentityAt(path);
            if (there && *there != *own) {
                DropLostJournal();
                GoBeside();
                continue;
            }
            if (!there) {
                // The file that was read has gone, and a new one needs every entry.
                DropLostJournal();
                own.reset();
                startingOver = true;
            }
        }
        if (!own && !MakeAlone()) {
            GoBeside();
            continue;
        }
        Connect();
        return;
    }
    throw FileError(CannotBeSaved(path, "another file keeps appearing in its place"));
}

bool PrefsFile::MakeAlone() {
    // Exclusive, so that a file that appears at the last moment is not taken for the game's own.
    const int descriptor = open(WhereLinksLead(path).c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, kFileMode);
    if (descriptor < 0 && errno == EEXIST) return false;
    if (descriptor < 0) throw FileError(CannotBeSaved(path, std::generic_category().message(errno)));
    struct stat status {};
    const bool known = fstat(descriptor, &status) == 0;
    const int error = errno;
    close(descriptor);
    if (!known) throw FileError(CannotBeSaved(path, std::generic_category().message(error)));
    own = Identity{.device = status.st_dev, .inode = status.st_ino};
    return true;
}

void PrefsFile::GoBeside() {
    fs::path beside;
    for (int number = 1; beside.empty() || IsTaken(beside); ++number) {
        beside = fmt::format("{}.kept-{}", home.string(), number);
    }
    Log::TellPlayer(fmt::format(
        "A saved game has appeared at {} since this game began. The game never read it, and leaves it as it is: this "
        "game's progress is kept in {} instead. The next start plays on from the saved game that appeared; to go on "
        "with this one, put {} in the place of {}.",
        path.string(), beside.string(), beside.filename().string(), home.filename().string()));
    path = std::move(beside);
    own.reset();
    startingOver = true;
}

bool PrefsFile::IsInPlace() const {
    return own && IdentityAt(path) == own;
}

bool PrefsFile::Leads(const fs::path& file, const std::optional<Identity>& identity) noexcept {
    struct stat status {};
    return identity && stat(file.c_str(), &status) == 0 &&
           Identity{.device = status.st_dev, .inode = status.st_ino} == *identity;
}

std::optional<PrefsFile::Journal> PrefsFile::JournalAt(const fs::path& file) noexcept {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    return Journal{.path = file,
                   .identity = {.device = status.st_dev, .inode = status.st_ino},
                   .size = status.st_size,
                   .modified = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec};
}

void PrefsFile::NoteJournal() {
    const char* name = sqlite3_filename_wal(sqlite3_db_filename(database->getHandle(), "main"));
    if (name != nullptr) journal = JournalAt(name);
}

void PrefsFile::DropLostJournal() {
    const std::optional<Journal> lost = std::exchange(journal, std::nullopt);
    if (!lost) return;
    std::string file = lost->path.string();
    file.resize(file.size() - std::string_view(kJournalSuffix).size());
    // Only the game's own journal, as it left it, and only once its file is no longer beside it.
    if (JournalAt(lost->path) != lost || Leads(file, own)) return;
    std::error_code unknown;
    fs::remove(lost->path, unknown);
}

void PrefsFile::Connect() {
    journal.reset();
    // Kept only once it is ready for writing, so that a connection that is there is always one to write on.
    auto connection = std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    FoldJournalOnClose(*connection, false);
    // Exclusive before the first read, so that no shared-memory file is made; the tables are looked at before
    // anything is written, so that a file that is not ours is set aside as it was.
    connection->exec("PRAGMA locking_mode = EXCLUSIVE");
    Recognise(*connection);
    // With a write-ahead journal a commit survives a kill without waiting for the disk, so frames stay smooth.
    connection->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (connection->execAndGet("PRAGMA application_id").getInt() != kApplicationId) {
        connection->exec(fmt::format("PRAGMA application_id = {}", kApplicationId));
    }
    if (connection->execAndGet("PRAGMA user_version").getInt() < kFormat) {
        connection->exec(fmt::format("PRAGMA user_version = {}", kFormat));
    }
    database = std::move(connection);
    NoteJournal();
}

void PrefsFile::SetAside(std::string_view wrong, std::string_view ending, std::string_view advice) {
    std::string aside;
    for (int number = 1; aside.empty() || IsTaken(aside); ++number) {
        aside = fmt::format("{}.{}-{}", path.string(), ending, number);
    }
    const std::string journalOf = path.string() + kJournalSuffix;
    std::error_code refused;
    const bool movesJournal = fs::exists(journalOf);
    if (movesJournal) fs::rename(journalOf, aside + kJournalSuffix, refused);
    if (!refused) fs::rename(path, aside, refused);
    if (refused) {
        // Left as it lies, with its journal, which SQLite reads only beside it.
        std::error_code unknown;
        if (movesJournal) fs::rename(aside + kJournalSuffix, journalOf, unknown);
        throw FileError(
            fmt::format("{}, and it cannot be moved aside: {}. Make the folder writable, or choose another "
                        "data folder with --data-dir.",
                        wrong, refused.message()));
    }
    own.reset();
    startingOver = true;
    std::string told =
        fmt::format("{}. It was moved to {}, and a new game is begun.", wrong, fs::path(aside).filename().string());
    if (!advice.empty()) {
        told += " " + fmt::format(fmt::runtime(advice), fmt::arg("aside", fs::path(aside).filename().string()),
                                  fmt::arg("file", path.filename().string()));
    }
    Log::TellPlayer(std::move(told));
}

}  // namespace pemmle

// The preferences on disk: one SQLite table. Only the preference store uses this.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/prefs.h"

namespace SQLite {
class Database;
}

namespace pemmle {

class PrefsFile {
public:
    explicit PrefsFile(std::filesystem::path path);
    ~PrefsFile();

    /// Nothing when the file is missing, or damaged, or another program's, or a later version's, and now set aside.
    /// Throws `FileError`, in words for the player, otherwise, as for a folder in its place.
    Prefs::Entries Read();
    /// Makes the file agree with `entries` about the `changed` keys, all or none. Throws `FileError` when it cannot.
    /// It writes only into the file that `Read` read, or into one that it made itself where there was none: a saved
    /// game that has appeared in their place since, even while that file was open, is left as it is, and the game goes
    /// on in a file beside it. With nothing `changed`, it only looks whether another file has taken the place of its
    /// own, and if so writes every entry beside it.
    void Write(const Prefs::Entries& entries, const std::set<std::string>& changed);
    /// Where the file lies.
    std::filesystem::path Folder() const;

private:
    /// A file by its place on its disk, whichever path or link leads to it.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    /// A journal of the file, which SQLite finds by its name beside the file, as the last commit left it: a file that
    /// is given its inode after it has gone differs in its time or its size.
    struct Journal {
        std::filesystem::path path;
        Identity identity;
        std::int64_t size = 0;
        std::int64_t modified = 0;  ///< in nanoseconds
        bool operator==(const Journal&) const = default;
    };

    /// The file that the path leads to now; none when nothing is there. Throws `FileError` when that cannot be told.
    static std::optional<Identity> IdentityAt(const std::filesystem::path& file);
    /// Whether the path leads to that file now.
    static bool Leads(const std::filesystem::path& file, const std::optional<Identity>& identity) noexcept;
    /// The journal at that path now, if any.
    static std::optional<Journal> JournalAt(const std::filesystem::path& file) noexcept;

    /// Whether the path still leads to the game's own file. Throws `FileError` when that cannot be told.
    bool IsInPlace() const;
    /// Keeps which journal the connection uses, once there is one, and how it was left.
    void NoteJournal();
    /// Deletes the game's own journal once its file has lost its place, so that SQLite does not lay it over the file
    /// that has taken that place, at once or at the next start. What it held is in memory, and is written anew.
    void DropLostJournal();

    void Connect();
    /// Connects for writing to the game's own file, and to no other.
    void ConnectToOwn();
    /// Makes a file where the path leads, unless something is there already, which it answers with false.
    bool MakeAlone();
    /// Leaves what the path leads to as it is, and goes on in a new file beside it.
    void GoBeside();
    /// Moves the file and its journal to a free name beside it that ends in `ending` and a number, and tells the
    /// player: `wrong` says what is wrong with the file, in a sentence without its full stop, and `advice` is a
    /// sentence more or nothing, in which "{aside}" and "{file}" stand for the names of the two files. Throws
    /// `FileError`, in words for the player, when the file cannot be moved, and leaves it as it lies.
    void SetAside(std::string_view wrong, std::string_view ending, std::string_view advice);

    /// Where the saved game is read at the start.
    const std::filesystem::path home;
    /// Where it is written: `home`, or a file beside it once another saved game has appeared there.
    std::filesystem::path path;
    std::unique_ptr<SQLite::Database> database;
    /// The file that was read, or that the game made; none while there is none to write into.
    std::optional<Identity> own;
    /// That of `own`, as the game last left it.
    std::optional<Journal> journal;
    /// The file was set aside, so the next one needs every entry.
    bool startingOver = false;
};

}  // namespace pemmle

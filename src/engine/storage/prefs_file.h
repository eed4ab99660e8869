// The preferences on disk: one SQLite table. Only the preference store uses this.
#pragma once

#include <filesystem>
#include <memory>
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

    /// Nothing when the file is missing, or damaged, or another program's, and now set aside. Throws `FileError`, in
    /// words for the player, otherwise, as for a folder in its place or a file that a later version cannot share.
    Prefs::Entries Read();
    /// Makes the file agree with `entries` about the `changed` keys, all or none. Throws `FileError` when it cannot.
    void Write(const Prefs::Entries& entries, const std::set<std::string>& changed);
    /// Where the file lies.
    std::filesystem::path Folder() const;

private:
    void Connect();
    /// `wrong` says what is wrong with the file, in a sentence without its full stop.
    void SetAside(std::string_view wrong);

    std::filesystem::path path;
    std::unique_ptr<SQLite::Database> database;
    /// The file was set aside, so the next one needs every entry.
    bool startingOver = false;
};

}  // namespace pemmle

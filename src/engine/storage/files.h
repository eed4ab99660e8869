// The data folder, and whole files in it. Any thread may read and write.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pemmle {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Files {

/// Throws `FileError` when none was set.
const std::filesystem::path& DataFolder();
/// Creates the folder when it is missing.
void SetDataFolder(const std::filesystem::path& folder);

/// Whether a name from outside (a server, a URL, a player) is one plain file name, which cannot leave its folder.
bool IsSafeName(std::string_view name);
/// Where "Download/a.png" lies in the data folder; spare slashes do no harm. Throws `FileError` for a path that would
/// lead out of the folder, or that names the folder itself.
std::filesystem::path InDataFolder(std::string_view relativePath);

/// Whether there is a file, not a folder.
bool Exists(const std::filesystem::path& file);
/// Whether the data folder holds that file. A name that would lead out of the folder is no file, and is logged.
bool ExistsInDataFolder(std::string_view relativePath);
/// The file's bytes. Throws `FileError`.
std::string Read(const std::filesystem::path& file);
/// The same for a file that should not be larger than `most` bytes: one that is, or that never ends, such as a device,
/// throws `FileError` once that much is read.
std::string Read(const std::filesystem::path& file, std::size_t most);
/// Creates or replaces the file, and creates its folders. It holds the old bytes or the new, never a mix.
/// Throws `FileError`.
void Write(const std::filesystem::path& file, std::string_view bytes);
/// Removes a file, or a folder with all in it. One that is missing is no error. Throws `FileError`.
void Delete(const std::filesystem::path& path);

/// Why nothing can be written in the folder, in a few words for the player such as "the disk is full"; nothing when it
/// takes writes. It tries with a file of one byte, which it removes.
std::optional<std::string> WhyUnwritable(const std::filesystem::path& folder);
/// When nothing can be written in the folder, tells the player so once, with what to do, and answers true. Every part
/// of the game that a refused write fails asks this first, so that one cause gives one notice.
bool TellIfUnwritable(const std::filesystem::path& folder);

}  // namespace Files

/// Keeps other copies of the game out of a folder for as long as it lives, or until the process dies.
class FolderLock {
public:
    /// Throws `FileError`, in words for the player, when another copy holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

}  // namespace pemmle

/*
 * Reads, replaces and deletes whole files, builds paths under the data folder, and locks a folder
 * against a second copy of the game. Most failures are thrown as `FileError`, while the questions
 * about existence and writability answer with a value. `SetDataFolder` has to come before any path
 * in that folder is asked for. A write goes to a draft beside the target, which then takes its
 * name, so a failed write leaves the old file in place.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/log_output.h"
#include "engine/core/strings.h"

namespace pemmle {
namespace {

namespace fs = std::filesystem;

// In bytes, so a name in UTF-8 may have fewer letters.
constexpr std::size_t kMaxNameLength = 200;

fs::path dataFolder;

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::error_code LastError() {
    // `errno` lasts only until another call changes it, so this has to follow the failure
    // directly.
    return {errno, std::generic_category()};
}

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, std::error_code error) {
    throw FileError(fmt::format("Cannot {} {}: {}.", verb, path.string(), error.message()));
}

void CreateFolder(const fs::path& folder) {
    std::error_code error;
    // An empty folder is passed over: that is the parent of a bare file name in `Write`. One that
    // already exists is no error.
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) Fail("create the folder", folder, error);
}

bool WriteToDisk(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // `write` may take only a part: of 10 bytes with 4 written, the other 6 go in the next
        // round. A call broken off by a signal is repeated.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // Waits until the data is on the disk. On failure `errno` is left for the caller to read.
    return fdatasync(descriptor) == 0;
}

}  // namespace

const fs::path& Files::DataFolder() {
    if (dataFolder.empty()) throw FileError("No data folder was set.");
    return dataFolder;
}

void Files::SetDataFolder(const fs::path& folder) {
    CreateFolder(folder);
    // Made absolute, so a later change of the working directory does not move it. An empty path
    // unsets the folder, and `DataFolder` throws again.
    dataFolder = folder.empty() ? folder : fs::absolute(folder);
}

bool Files::IsSafeName(std::string_view name) {
    // Taken as unsigned, because the bytes of letters beyond ASCII could be negative as `char` and
    // would then count as control characters.
    auto isForbidden = [](unsigned char each) { return each < ' ' || each == '/' || each == '\\'; };
    return !name.empty() && name.size() <= kMaxNameLength && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

fs::path Files::InDataFolder(std::string_view relativePath) {
    std::vector<std::string> names = Split(relativePath, '/');
    // Empty names come from doubled or outer slashes: "/saves//one" becomes "saves" and "one". A
    // ".." is not dropped but refused below.
    std::erase(names, "");
    if (names.empty() || !std::ranges::all_of(names, IsSafeName)) {
        throw FileError(fmt::format("\"{}\" is not a path inside the data folder.", relativePath));
    }
    fs::path path = DataFolder();
    // The names hold no slash by now. An absolute path on the right of `/=` would replace the data
    // folder instead of extending it.
    for (const std::string& name : names) path /= name;
    return path;
}

bool Files::Exists(const fs::path& file) {
    std::error_code ignored;
    // A folder counts as missing, and so does a file that cannot be examined.
    return fs::is_regular_file(file, ignored);
}

bool Files::ExistsInDataFolder(std::string_view relativePath) {
    // Catches a bad path as well as a data folder that was never set.
    try {
        return Exists(InDataFolder(relativePath));
    } catch (const FileError& error) {
        Log::Error("{} is taken as missing: {}", relativePath, error.what());
        return false;
    }
}

std::string Files::Read(const fs::path& file) {
    return Read(file, std::string().max_size());
}

std::string Files::Read(const fs::path& file, std::size_t most) {
    OpenFile stream(std::fopen(file.c_str(), "rbe"));
    if (!stream) Fail("read", file, LastError());
    std::string bytes;
    std::array<char, BUFSIZ> buffer;
    // NOLINTNEXTLINE(clang-analyzer-unix.Stream): fread tells of the end by reading nothing, and ferror follows
    while (std::size_t count = std::fread(buffer.data(), 1, buffer.size(), stream.get())) {
        bytes.append(buffer.data(), count);
        // Checked after each piece, so at most one buffer beyond the limit is held. A file of
        // exactly `most` bytes passes.
        if (bytes.size() > most) {
            throw FileError(fmt::format("{} is larger than the {} KiB that it may be.", file.string(), most / 1024));
        }
    }
    if (std::ferror(stream.get())) Fail("read", file, LastError());
    return bytes;
}

void Files::Write(const fs::path& file, std::string_view bytes) {
    CreateFolder(file.parent_path());
    // In the same folder as the target, because `rename` cannot cross file systems. `mkostemp`
    // fills in the X's, so `draft` then holds the real name.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) Fail("write", file, LastError());

    // The bytes reach the disk before the rename, so the target's name does not come to stand for
    // a half-written file.
    const bool replaced = WriteToDisk(descriptor, bytes) && std::rename(draft.c_str(), file.c_str()) == 0;
    // Kept now, as `close` and `unlink` may change `errno`.
    const std::error_code error = LastError();
    close(descriptor);
    if (replaced) return;
    unlink(draft.c_str());
    Fail("write", file, error);
}

void Files::Delete(const fs::path& path) {
    std::error_code error;
    // Takes a folder with all that is in it; a path that does not exist is no error.
    fs::remove_all(path, error);
    if (error) Fail("delete", path, error);
}

std::optional<std::string> Files::WhyUnwritable(const fs::path& folder) {
    std::string probe = (folder / ".written-XXXXXX").string();
    const int descriptor = mkostemp(probe.data(), O_CLOEXEC);
    if (descriptor >= 0) {
        // A full disk may still let an empty file be created, so one byte is written too.
        const bool written = WriteToDisk(descriptor, "x");
        const int error = errno;
        close(descriptor);
        unlink(probe.c_str());
        if (written) return std::nullopt;
        // Put back after the clean-up, because the `switch` reads `errno`. If `mkostemp` failed,
        // its own value is still there.
        errno = error;
    }
    switch (errno) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "the disk is full";
        case EROFS: return "the disk is read-only";
        case EACCES:
        case EPERM: return "it does not allow changes";
        default: return LastError().message();
    }
}

bool Files::TellIfUnwritable(const fs::path& folder) {
    const std::optional<std::string> why = WhyUnwritable(folder);
    if (!why) return false;
    // Compares with the text that `WhyUnwritable` returns, so the two must be changed together.
    const bool full = *why == "the disk is full";
    Log::TellPlayer(fmt::format("Your progress cannot be saved in the folder {}: {}. {} The game plays on, and keeps "
                                "trying.",
                                folder.string(), *why,
                                full ? "Free some space on the disk, or choose another folder with --data-dir."
                                     : "Make it writable, or choose another folder with --data-dir."),
                    Log::Telling::OncePerTrouble);
    return true;
}

// The folder itself is locked, not a file in it, so this works on a full or read-only disk too.
FolderLock::FolderLock(const fs::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor < 0) Fail("open the folder", folder, LastError());
    // Any other failure means a file system without locks, which is no reason to keep the player out.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, as no destructor runs when a constructor throws.
        close(descriptor);
        throw FileError(fmt::format("Another copy of the game is using {}. Close it, or choose another data folder.",
                                    folder.string()));
    }
}

FolderLock::~FolderLock() {
    // Closing gives up the lock. The system closes the descriptor of a crashed process too, so no
    // stale lock stays behind.
    close(descriptor);
}

}  // namespace pemmle

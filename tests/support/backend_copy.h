// The data of a backend that is running. It holds its file alone, so a test reads a copy of the file and its journal,
// taken while the backend has nothing under way.
//
//     BackendCopy copy(game.DataFolder() / "backend.db");
//     SQLite::Statement query(copy.Db(), "SELECT count(*) FROM devices");
#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <optional>

#include "support/temp_folder.h"

namespace pemmle {

class BackendCopy {
public:
    explicit BackendCopy(const std::filesystem::path& file) {
        for (const char* suffix : {"", "-wal"}) {
            const std::filesystem::path from = file.string() + suffix;
            if (std::filesystem::exists(from)) std::filesystem::copy_file(from, Copied().string() + suffix);
        }
        db.emplace(Copied(), SQLite::OPEN_READWRITE);
    }

    SQLite::Database& Db() { return *db; }

private:
    std::filesystem::path Copied() const { return folder / "backend.db"; }

    TempFolder folder;
    std::optional<SQLite::Database> db;
};

}  // namespace pemmle

/*
 * Appends log lines to a file that is opened once, at construction, and shares one lock between
 * writing and closing.
 */
#include "framework/logging/log_file_writer.h"

#include "engine/core/log_output.h"
#include "engine/storage/files.h"
#include "framework/utils/date_time.h"

namespace pemmle {

LogFileWriter::LogFileWriter() {
    try {
        // The day is fixed here, so a writer that runs past midnight stays with the same file.
        auto path = Files::InDataFolder(fmt::format("logs/log_{}.txt", FormatTime(Time::LocalNow(), "yyyyMMdd")));
        std::filesystem::create_directories(path.parent_path());
        file.open(path, std::ios::app);
        if (!file) throw FileError(path.string() + " cannot be opened");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void LogFileWriter::WriteLog(std::string_view message) {
    std::lock_guard lock(mutex);
    if (file.is_open() && !(file << Log::WithoutColorTags(message) << '\n' << std::flush))
        Log::Error("The log file cannot be written");
}

void LogFileWriter::Release() {
    std::lock_guard lock(mutex);
    // Lines written after this are dropped, since `WriteLog` checks that the file is open.
    file.close();
}

}  // namespace pemmle

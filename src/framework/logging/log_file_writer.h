// A plain log of the day, "logs/log_20240305.txt" in the data folder.
#pragma once

#include <fstream>
#include <mutex>
#include <string_view>

namespace pemmle {

/// A file that cannot be opened is logged once; the lines are then dropped.
class LogFileWriter {
public:
    LogFileWriter();

    /// Appends a line, without its colour tags, and flushes it. Any thread may.
    void WriteLog(std::string_view message);
    void Release();

private:
    std::mutex mutex;
    std::ofstream file;
};

}  // namespace pemmle

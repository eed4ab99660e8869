// Reads comma-separated text. A cell in double quotes may hold commas, line breaks and doubled quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pemmle {

struct CsvRow {
    int line = 0;  ///< where the row begins, from 1
    std::vector<std::string> cells;
};

/// Blank lines are skipped. Throws `AssetError`, naming `file` and the row, when a quote is not closed properly.
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view file);

}  // namespace pemmle

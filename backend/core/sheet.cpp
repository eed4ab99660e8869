/*
 * Reads a sheet's CSV file into JSON rows, taking the keys from its first line and guessing each
 * cell's type from its text.
 */
#include "backend/core/sheet.h"

#include <fmt/format.h>

#include <fstream>

namespace pemmle::backend {
namespace {

std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char each : line) {
        if (each == '"') {
            // A comma between quotes belongs to the cell, so `a,"b,c"` is two cells. The quotes
            // themselves are dropped.
            quoted = !quoted;
        } else if (each == ',' && !quoted) {
            cells.emplace_back();
        } else if (each != '\r') {
            cells.back() += each;
        }
    }
    return cells;
}

Json Typed(const std::string& cell) {
    Json value = Json::parse(cell, nullptr, /*allow_exceptions=*/false);
    // A failed parse gives a discarded value, which is neither type, so "007" stays a text, as
    // does "1.5".
    return value.is_boolean() || value.is_number_integer() ? value : Json(cell);
}

}  // namespace

std::vector<Json> ReadSheet(const Call& call, std::string_view name) {
    std::ifstream file(call.assets / "sheets" / fmt::format("{}.csv", name));
    std::string line;
    if (!std::getline(file, line)) throw std::runtime_error(fmt::format("cannot read the sheet {}", name));
    const std::vector<std::string> columns = Cells(line);

    std::vector<Json> rows;
    while (std::getline(file, line)) {
        const std::vector<std::string> cells = Cells(line);
        // A line with another number of cells is skipped, such as a blank one in a sheet of
        // several columns.
        if (cells.size() != columns.size()) continue;
        Json& row = rows.emplace_back();
        for (std::size_t i = 0; i < cells.size(); ++i) row[columns[i]] = Typed(cells[i]);
    }
    return rows;
}

std::string CellText(const Json& cell) {
    return cell.is_string() ? cell.get<std::string>() : cell.dump();
}

}  // namespace pemmle::backend

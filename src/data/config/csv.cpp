/*
 * Splits CSV text into rows of cells with a scanner that consumes the text from the front. Line
 * ends are unified first, because the scanner knows only "\n". Each row carries the line it began
 * on, for messages and for finding it again.
 */
#include "data/config/csv.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"

namespace pemmle {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvScanner {
public:
    // A byte order mark left in place would become part of the first column's name.
    CsvScanner(std::string_view text, std::string_view file) : rest(text), file(file) { Take(kByteOrderMark); }

    bool AtEnd() const { return rest.empty(); }

    CsvRow Row() {
        CsvRow row{line};
        // A comma promises another cell, so "a," yields "a" and an empty one.
        do {
            row.cells.push_back(Take("\"") ? QuotedCell() : PlainCell());
        } while (Take(","));
        // A plain cell stops only at a comma, a line break or the end, so just a quoted cell can
        // leave text behind.
        if (!Take("\n") && !AtEnd()) Fail("text follows a closing quote");
        ++line;
        return row;
    }

private:
    bool Take(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    std::string_view TakeUntil(std::string_view stops) {
        std::string_view taken = rest.substr(0, rest.find_first_of(stops));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string PlainCell() { return std::string(TakeUntil(",\n")); }

    std::string QuotedCell() {
        // Each doubled quote adds one quote and reading goes on: "a""b" becomes a"b.
        std::string cell(TakeUntil("\""));
        while (Take("\"\"")) cell.append("\"").append(TakeUntil("\""));
        if (!Take("\"")) Fail("a quote is not closed");
        // Counts the breaks inside the cell, so that the next row still gets its true line.
        line += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw AssetError(fmt::format("{}, row {}: {}", file, line, problem));
    }

    std::string_view rest;
    std::string_view file;
    int line = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view file) {
    std::string normalised = ReplaceAll(text, "\r\n", "\n");
    std::vector<CsvRow> rows;
    for (CsvScanner scanner(normalised, file); !scanner.AtEnd();) {
        CsvRow row = scanner.Row();
        // A line of commas alone has several cells and is kept.
        bool blank = row.cells.size() == 1 && Trim(row.cells.front()).empty();
        if (!blank) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace pemmle

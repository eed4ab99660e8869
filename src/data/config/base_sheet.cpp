/*
 * Parses a CSV text into rows and hands out typed cells of the current row by column name. The
 * cursor starts on the header, and Next() checks each row's width before any cell of it is read.
 * SheetRow::ToString() builds a second reader over the same source and walks to the row's line.
 */
#include "data/config/base_sheet.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"

namespace pemmle {

SheetReader::SheetReader(std::string_view csv, std::string file)
    : SheetReader(csv, std::make_shared<const SheetSource>(std::move(file), "", std::string(csv))) {}

SheetReader::SheetReader(const TextAsset& asset)
    : SheetReader(asset.text, std::make_shared<const SheetSource>(asset.name + ".csv", asset.name, "")) {}

// The parameter has been moved from by the time the text is parsed, hence `this->source`. This
// relies on `source` being declared before `rows`.
SheetReader::SheetReader(std::string_view csv, std::shared_ptr<const SheetSource> source)
    : source(std::move(source)), rows(ParseCsv(csv, this->source->file)) {
    // The other methods use rows.front() unchecked, and RowCount() subtracts the header, so a text
    // of blank lines has to end here.
    if (rows.empty()) throw AssetError(fmt::format("{}, row 1: the header is missing", this->source->file));
}

bool SheetReader::Next() {
    if (current + 1 == rows.size()) return false;
    const auto& header = rows.front().cells;
    // Advances before the checks, so that Fail() names the new row's line.
    const auto& cells = rows[++current].cells;
    // The cell count is also the index of the first column left without one: two cells under
    // ID,Name,Level report Level.
    if (cells.size() < header.size()) Fail(header[cells.size()], "the cell is missing");
    if (cells.size() > header.size()) Fail(header.back(), "more cells follow; put a text with a comma in quotes");
    return true;
}

void SheetReader::Read(std::string_view column, std::string& value) const {
    // Text keeps its surrounding spaces, unlike numbers and bools.
    value = Cell(column);
}

void SheetReader::Read(std::string_view column, bool& value) const {
    std::string text = ToLower(Trim(Cell(column)));
    value = text == "true" || text == "1";
    if (!value && text != "false" && text != "0" && !text.empty()) {
        Fail(column, fmt::format("\"{}\" is neither true nor false", Cell(column)));
    }
}

void SheetReader::Read(std::string_view column, int& value) const {
    value = ReadNumber<int>(column, "a whole number");
}

void SheetReader::Read(std::string_view column, float& value) const {
    value = ReadNumber<float>(column, "a number");
}

std::string SheetReader::RowText() const {
    std::string text;
    for (std::size_t i = 0; i < rows.front().cells.size(); ++i) {
        text += fmt::format("{}{}={}", i == 0 ? "" : ",", rows.front().cells[i], rows[current].cells[i]);
    }
    return text;
}

std::string_view SheetReader::Cell(std::string_view column) const {
    const auto& header = rows.front().cells;
    auto found = std::ranges::find(header, column);
    if (found == header.end()) Fail(column, "the column is missing");
    // Tested after the column lookup, so a row built before the first Next() finds a missing
    // column even in a sheet without data.
    if (current == 0) return {};
    return rows[current].cells[found - header.begin()];
}

template <class Number>
Number SheetReader::ReadNumber(std::string_view column, std::string_view kind) const {
    std::string_view text = Trim(Cell(column));
    // A blank cell has to be caught here, since it is not a number to parse.
    if (text.empty()) return 0;
    auto number = ParseNumber<Number>(text);
    if (!number) Fail(column, fmt::format("\"{}\" is not {}", text, kind));
    return *number;
}

void SheetReader::Fail(std::string_view column, std::string_view problem) const {
    throw AssetError(fmt::format("{}, row {}, column {}: {}", source->file, rows[current].line, column, problem));
}

std::string SheetRow::ToString() const {
    if (!source) return {};
    Asset<TextAsset> asset = source->asset.empty() ? nullptr : Assets::TryLoad<TextAsset>(source->asset);
    if (!source->asset.empty() && !asset) return {};
    SheetReader again(asset ? asset->text : source->text, source);
    while (again.Next()) {
        // The line number identifies the row, because no two rows begin on the same line.
        if (again.Line() == line) return again.RowText();
    }
    return {};
}

}  // namespace pemmle

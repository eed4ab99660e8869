// Configuration sheets: CSV files with a header row, read into row structs. A row lists each of its columns once.
//
//     struct NameConfig_Data : SheetRow {
//         int ID = Column("ID");
//         std::string Name = Column("Name");
//     };
//
// A column is a number, a bool ("true", "false", "1" or "0") or a text. A blank cell is 0, false or the empty text.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/config/csv.h"

namespace pemmle {

struct TextAsset;

/// Where the rows of a sheet can be read again: an asset, or else the sheet's own copy of its text.
struct SheetSource {
    std::string file;  ///< as messages name it
    std::string asset;
    std::string text;  ///< when there is no asset
};

/// Walks the rows of one file. Whatever is wrong throws `AssetError`, naming file, row and column.
class SheetReader {
public:
    /// Its rows share a copy of `csv`.
    SheetReader(std::string_view csv, std::string file);
    /// Its rows share only the address.
    explicit SheetReader(const TextAsset& asset);
    /// Reads what `source` names.
    SheetReader(std::string_view csv, std::shared_ptr<const SheetSource> source);

    /// Moves to the next row. Before the first call every cell is blank, but its column has to exist.
    bool Next();

    void Read(std::string_view column, std::string& value) const;
    void Read(std::string_view column, bool& value) const;
    void Read(std::string_view column, int& value) const;
    void Read(std::string_view column, float& value) const;

    /// The current row as "ID=1,Name=Ada".
    std::string RowText() const;
    /// Where the current row begins, from 1.
    int Line() const { return rows[current].line; }
    /// Not counting the header.
    std::size_t RowCount() const { return rows.size() - 1; }
    const std::shared_ptr<const SheetSource>& Source() const { return source; }

private:
    std::string_view Cell(std::string_view column) const;
    template <class Number>
    Number ReadNumber(std::string_view column, std::string_view kind) const;
    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

    std::shared_ptr<const SheetSource> source;
    std::vector<CsvRow> rows;  // the header first
    std::size_t current = 0;
};

/// Base of every row. A row made in code, outside any sheet, starts with blank columns.
class SheetRow {
public:
    SheetRow() = default;
    explicit SheetRow(const SheetReader& reader) : reader(&reader), source(reader.Source()), line(reader.Line()) {}

    /// The row as it was read: "ID=1,Name=Ada". No row keeps its own text, so this reads its line again. Empty for a
    /// row made in code.
    std::string ToString() const;

protected:
    struct Cell {
        const SheetReader* reader;
        std::string_view column;

        template <class T>
        requires std::is_arithmetic_v<T> || std::is_same_v<T, std::string>
        operator T() const {
            T value{};
            if (reader) reader->Read(column, value);
            return value;
        }
    };

    /// For member initialisers only: the reader is gone once the row is made.
    Cell Column(std::string_view name) const { return {reader, name}; }

private:
    const SheetReader* reader = nullptr;
    std::shared_ptr<const SheetSource> source;
    int line = 0;
};

/// What the preload pool holds, whatever the row type.
struct AnySheet {
    virtual ~AnySheet() = default;
};

/// Everyone shares one copy of a sheet for the whole run, so what is changed in a row is seen by all.
template <class Row>
struct BaseSheet : AnySheet {
    BaseSheet() = default;
    BaseSheet(std::string_view csv, std::string file) : BaseSheet(SheetReader(csv, std::move(file))) {}
    explicit BaseSheet(const TextAsset& asset) : BaseSheet(SheetReader(asset)) {}
    explicit BaseSheet(SheetReader reader) {
        [[maybe_unused]] Row headerCheck{SheetRow(reader)};
        dataList.reserve(reader.RowCount());
        while (reader.Next()) dataList.push_back(Row{SheetRow(reader)});
    }

    /// Throws when the sheet has no rows.
    Row& First() { return dataList.at(0); }

    /// The first row with that value in a column, as in `Find(&Row::ID, 3)`; null when there is none.
    template <class T, class Value>
    Row* Find(T Row::*column, const Value& value) {
        auto found = std::ranges::find_if(dataList, [&](const Row& row) { return row.*column == value; });
        return found == dataList.end() ? nullptr : &*found;
    }

    std::vector<Row> dataList;
};

}  // namespace pemmle

// A sheet's rows by their `Key` column, for a table that is too long to scan.
#pragma once

#include <map>

#include "data/config/base_sheet.h"

namespace pemmle {

/// Of two rows with one key, the later counts.
template <class Row>
class TableSOContainer {
public:
    using Key = decltype(Row::Key);

    explicit TableSOContainer(const BaseSheet<Row>& sheet) {
        for (const Row& row : sheet.dataList) rows.insert_or_assign(row.Key, row);
    }

    /// Throws when there is no such row.
    const Row& operator[](const Key& key) const { return rows.at(key); }
    bool ContainsKey(const Key& key) const { return rows.contains(key); }
    int Count() const { return static_cast<int>(rows.size()); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    std::map<Key, Row> rows;
};

}  // namespace pemmle

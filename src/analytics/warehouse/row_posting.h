// A warehouse row, and its way to the report host.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pemmle::Warehouse {

/// The warehouse tells text from numbers, and null from "", so a value keeps the type it is given with.
struct Column {
    Column(const char* name, std::string text) : name(name), value(std::move(text)) {}
    Column(const char* name, const char* text) : Column(name, std::string(text)) {}
    Column(const char* name, const std::optional<std::string>& text);
    Column(const char* name, int number) : name(name), value(number) {}
    Column(const char* name, float number) : name(name), value(number) {}
    Column(const char* name, bool flag) : name(name), value(flag) {}

    const char* name;
    std::variant<std::monostate, std::string, int, float, bool> value;
};

/// Columns, in order.
struct Row : std::vector<Column> {
    using std::vector<Column>::vector;
};
Row operator+(Row first, const Row& second);

/// Indented JSON.
std::string RowText(const Row& row);

enum class Delivery {
    Once,
    Retry,          ///< a row that gets no answer joins the stored queue
    UntilAccepted,  ///< the last such row is stored until the host says "ok"
};

struct Table {
    const char* name;
    const char* label;  ///< for the log
    Delivery delivery = Delivery::Once;
};

/// Adds the column "table" unless the row has placed it itself.
void PostCommTable(const Table& table, const Row& row);
/// Builds a row and posts it. A failure is logged, and never reaches the work that is being reported.
void Post(const Table& table, const std::function<Row()>& build);

/// Posts the stored `UntilAccepted` row again, if there is one.
void ResendUnaccepted(const Table& table);
/// Reads the stored queue again, as a start after a restart must: something else may have changed the store.
void LoadQueued();
/// Posts, as one batch, the queued rows of the table that was queued last. They stay stored until the reply.
void RetryQueued();

}  // namespace pemmle::Warehouse

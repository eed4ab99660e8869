// Reads warehouse rows back out of the requests that carry them.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace pemmle {

/// The row, or batch of rows, in the body "row=...".
inline nlohmann::ordered_json RowInForm(const std::string& body) {
    std::string text;
    for (std::size_t i = body.find('=') + 1; i < body.size(); ++i) {
        if (body[i] != '%') {
            text += body[i];
        } else {
            text += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
    }
    return nlohmann::ordered_json::parse(text);
}

/// The rows of one table that the game has posted singly.
inline std::vector<nlohmann::ordered_json> PostedRows(RunningGame& game, const std::string& table) {
    std::vector<nlohmann::ordered_json> rows;
    for (const auto& request : game.Requests("/Pelk/Zell/bq")) {
        if (auto row = RowInForm(request["body"]); row["table"] == table) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace pemmle

// The game's sheets, for the routes whose answers have to agree with them.
#pragma once

#include <string_view>

#include "backend/core/route.h"

namespace pemmle::backend {

/// The rows of assets/sheets/`name`.csv, each an object by column. A cell that is a whole number, "true" or "false"
/// has that type, and any other is a text.
std::vector<Json> ReadSheet(const Call& call, std::string_view name);

/// A cell as it was written, whatever type it was given.
std::string CellText(const Json& cell);

}  // namespace pemmle::backend

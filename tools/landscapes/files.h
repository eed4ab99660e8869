// Everything that the landscape tool writes: the pictures, their aliases and the map's sheet.
#pragma once

#include <map>
#include <string>

namespace pemmle::landscapes {

/// File contents by their path under the assets folder.
std::map<std::string, std::string> MakeFiles();

}  // namespace pemmle::landscapes

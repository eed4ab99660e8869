// Makes the tile game's boards and the level sheets that point at them. The same code always gives the same bytes.
#pragma once

#include <map>
#include <string>

namespace pemmle::tilegen {

struct Content {
    /// By their paths below the assets folder.
    std::map<std::string, std::string> files;
    /// A line for each three-of-a-kind level, with how hard it came out.
    std::string summary;
};

Content Generate();

}  // namespace pemmle::tilegen

// The tile game's bundles and their hash files. Whatever lies in "tile_bundles" in the data folder is published, for
// every version of the game. Without a hash file the answer is an empty hash, and the game keeps its own sheets.
#include <fstream>
#include <sstream>

#include "backend/core/route.h"

namespace pemmle::backend {
namespace {

const Route getFile(Method::Get, "/activityfiles/Quellmoor/Android/*", [](Call& call) {
    const std::string name = std::filesystem::path(call.request.path).filename();
    const bool isHash = name == "hasha.txt" || name == "hashb.txt";
    const bool isBundle = name == "tilehotfixconfiga" || name == "tilehotfixconfigb";

    std::ifstream file;
    if (isHash || isBundle) file.open(call.dataDir / "tile_bundles" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return Reply{isHash || file.is_open() ? Status::kOk : Status::kNotFound, bytes.str(), "text/plain"};
});

}  // namespace
}  // namespace pemmle::backend

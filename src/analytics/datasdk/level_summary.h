// What the data SDK is told about a word level when it ends or is left.
#pragma once

#include <optional>
#include <string>

namespace pemmle {

struct LevelSummary {
    std::string levelType{};  ///< "main", "daily", or empty in any other scene
    int spendtime = 0;        ///< whole seconds
    int hint1 = 0;            ///< uses of each hint
    int hint2 = 0;
    int hint3 = 0;
    int freecoin = 0;  ///< coins gained in play, bought, and from videos
    int buycoin = 0;
    int videocoin = 0;
    std::optional<int> level{};  ///< none means the level on show
};

}  // namespace pemmle

// One level of the running activity's list.
#pragma once

#include <array>
#include <string>

namespace pemmle {

struct TileLevelDataConfig {
    int id = 0;               ///< of its row in the sheet, which need not be its place in the list
    std::string levelReward;  ///< "id,count;id,count"
    bool isCheckPoint = false;
    std::string checkpointReward;
    int hardMark = 0;
    int chessboard = 0;  ///< the board's number, which also names the save
    int scale = 0;
    int replayCoin = 0;
    std::array<int, 4> PlayonCoin{};
    int extraStep = 0;
    int iconNumber = 0;
    std::array<float, 3> rewardTime{};
};

}  // namespace pemmle

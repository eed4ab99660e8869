// The player's results in the seasons, as they are stored and as they travel with the cloud progress.
#pragma once

#include <map>
#include <vector>

#include "framework/utils/json.h"

namespace pemmle {

inline constexpr int kSeasonsInYear = 4;

constexpr bool IsSeason(int id) {
    return id >= 1 && id <= kSeasonsInYear;
}

struct SeasonScore {
    int id = 0;     ///< the season, from 1 to 4
    int score = 0;  ///< its silver

    void Describe(JsonFields& fields) {
        fields("id", id);
        fields("score", score);
    }
};

/// By year.
using SeasonHistory = std::map<int, std::vector<SeasonScore>>;

}  // namespace pemmle

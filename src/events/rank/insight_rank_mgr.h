// Talks to the rank service, which ranks players by their level score: within the month, and for all time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/action.h"

namespace pemmle {

class JsonFields;

enum class ServerCode { Config = 101, Upload = 102, MonthRank = 103, AllRank = 104 };

struct InsightRankPlayer {
    std::string deviceId;
    std::string name;
    int headIndex = 0;
    std::string url;
    int score = 0;

    void Describe(JsonFields& fields);
};

/// How the player appears to others.
namespace InsightRankData {

std::string UserName();
int HeadIndex();
/// Empty unless they have signed in.
std::string HeadUrl();

}  // namespace InsightRankData

namespace InsightRankMgr {

inline constexpr int kMostRows = 200;

struct RankData {
    /// The player's place, from 1; it can lie beyond the list. 0 when they have none.
    int myRank = 0;
    /// Best first. None when the service sent no list, which is not the same as an empty one.
    std::optional<std::vector<InsightRankPlayer>> rankList;

    void Describe(JsonFields& fields);
    const std::vector<InsightRankPlayer>& Rows() const;
    /// Puts the player where their score belongs, in place of the server's row for them, which may be out of date.
    /// A score below the whole list, or an empty list, leaves it as it is; without a list the player is its only row.
    void PlaceOwnRow(InsightRankPlayer own);
};

/// Asks for the month's ranking. A new month starts the month's score again.
void Init();
/// Whether the player has come far enough to be ranked.
bool IsOpen();
void UploadScore();

/// The player's row in `MonthRank` or `AllRank`, as it is now.
InsightRankPlayer OwnRow(ServerCode ranking);
/// `callback` gets none when the list could not be had.
void GetRank(ServerCode ranking, Action<std::optional<RankData>> callback);

}  // namespace InsightRankMgr
}  // namespace pemmle

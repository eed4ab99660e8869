// The rows that the game posts to the report warehouse. None of these throws.
#pragma once

#include <string>

namespace pemmle {

/// A reward or a purchase.
struct OutputReport {
    int revive = 0;
    int rebirth = 0;
    int hint1 = 0;
    int hint2 = 0;
    int hint3 = 0;
    int coin = 0;
    std::string source{};
    std::string buyItem{};
    std::string money{};
    std::string paytype{};
    bool inGame = false;
    int hint4 = 0;
    int getPictureID = -1;
    int getFrameID = -1;
    bool isPieces = false;
    bool isTile = false;
};

namespace BQAnalyReport {

// TODO(analytics/warehouse)
inline void UserPool() {}
inline void UserActive() {}
inline void PostUserActiveNEW() {}
inline void Output(const OutputReport& /*report*/) {}
inline void CoinConsumeNew(int /*coin*/, const std::string& /*location*/, int /*tileLevel*/ = -1,
                           bool /*isTile*/ = false) {}
inline void NotificationPop(const std::string& /*userId*/, const std::string& /*type*/) {}
inline void PlayerException(const std::string& /*errorlog*/, const std::string& /*errortype*/) {}

}  // namespace BQAnalyReport

}  // namespace pemmle

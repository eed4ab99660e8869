// The tournament's exchanges with the server. The commands are bound in game/flow/game_commands.cpp.
#pragma once

#include <string>
#include <string_view>

#include "online/protocol/request_commands.h"

namespace pemmle {

struct RankPlayer;

/// Asks whether a tournament runs.
class ActivityConfigCommand : public RequestCommand {
public:
    ActivityConfigCommand();
    void Execute() override;
};

/// Sends the player's stars. The reply brings their room and its ranking.
class WeekRankUploadCommand : public RequestCommand {
public:
    WeekRankUploadCommand();
    void Execute() override;
};

/// Asks for the room's ranking. Its data is a tag that tells the reports who asked.
class WeekRankGetListCommand : public RequestCommand {
public:
    static void Request(std::string tag);

    WeekRankGetListCommand();
    void Execute() override;
};

/// Each is stored from the moment it is sent until the server has accepted it.
namespace TournamentReports {

void SendEnd(int remainSeconds);
void SendClaim(const RankPlayer& result);
/// Sends what is still stored, unchanged.
void Resend();

}  // namespace TournamentReports

/// In debug mode only.
void LogTournament(std::string_view text);

}  // namespace pemmle

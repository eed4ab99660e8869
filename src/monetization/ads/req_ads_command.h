// Asks the game server for the player's advert settings.
#pragma once

#include "online/protocol/reply_handlers.h"
#include "online/protocol/request_commands.h"

namespace pemmle {

class ReqAdsCommand : public RequestCommand {
public:
    ReqAdsCommand() : RequestCommand(std::make_shared<HandleAdsMsg>()) {}
    void Execute() override { Send(URLSetting::SERVER_ADS_URL, ToJson(ReqBaseData())); }
};

}  // namespace pemmle

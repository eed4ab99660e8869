// The commands that ask the game server for something.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/routine.h"
#include "framework/commands/command_binder.h"
#include "online/protocol/messages.h"
#include "online/url_setting.h"

namespace pemmle {

/// A command whose replies go to one handler, which is registered while the command is bound.
class RequestCommand : public ICommand {
public:
    void Initialize() override;
    void Release() override;

protected:
    explicit RequestCommand(std::shared_ptr<IPacketHandler> replyHandler) : handler(std::move(replyHandler)) {}

    /// Sends under the handler's code. See `NetworkManager::SendMessage`.
    int Send(URLSetting::Endpoint endpoint, std::string json, std::optional<float> timeoutSecs = std::nullopt,
             ResponseCallback callback = {}) const;

    std::shared_ptr<IPacketHandler> handler;
};

/// Registers the device, and then asks for its offers, its advert settings and the fast race.
class AppLoginCommand : public RequestCommand {
public:
    AppLoginCommand();
    void Execute() override;
};

/// Fetches the timed offers, counts them down, and asks again when one has run out.
class ReqGiftCommand : public RequestCommand {
public:
    ReqGiftCommand();
    void Execute() override;

    static bool CheckIfHasValidSaleGift();
    /// True unless a full set of offers is running.
    static bool NeedReqConfig();
    /// Picks the offer that pops up: `DataManager::GiftData`.
    static void FillPopData();

private:
    void CountDown();

    RoutineHandle offerClock;
};

}  // namespace pemmle

// Sends messages to the game server and hands its replies to their handlers. A message is one HTTP PUT of JSON.
//
//     AppEngine::SNetworkManager->SetUrl(URLSetting::APP_LOGIN_URL());
//     AppEngine::SNetworkManager->SendMessage(OpCodes::Login, ToJson(packet));
//
// A command with one handler does that through `RequestCommand` (request_commands.h).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/engine/module.h"
#include "framework/runtime/task_pool.h"
#include "online/protocol/messages.h"

namespace pemmle {

class PeerHttp;

class NetworkManager : public IModule {
public:
    /// Seconds, for a message that names none.
    static constexpr float kUsualTimeout = 30;

    NetworkManager();

    void Execute(float deltaTime) override;
    double StillFor() const override { return exchanges.Count() > 0 ? 0 : std::numeric_limits<double>::infinity(); }
    void Shut() override;

    /// Replaces the handler of the same code.
    void SetHandler(std::shared_ptr<IPacketHandler> handler);
    void SetHandler(OpCodes opCode, Action<const IncomingMessage&> handle);
    /// Nothing when another has taken its place.
    void RemoveHandler(const IPacketHandler& handler);

    /// For the messages sent from now on.
    void SetUrl(std::string address) { url = std::move(address); }
    /// Answers the number that the reply will carry as `PeerId`. A time-out that is given also binds the HTTP request.
    int SendMessage(OpCodes opCode, std::string text, ResponseCallback callback = {},
                    std::optional<float> timeoutSecs = std::nullopt);

private:
    void HandleMessage(const IncomingMessage& message);

    std::string url;
    TaskPool<PeerHttp> exchanges;
    std::map<OpCodes, std::shared_ptr<IPacketHandler>> handlers;
};

}  // namespace pemmle

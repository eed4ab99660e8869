// What the game does with the server's replies, and their shapes. Those of the cloud progress are in sync_commands.cpp.
#pragma once

#include <map>
#include <string>

#include "online/protocol/messages.h"

namespace pemmle {

struct RepLoginPacket : RepPacket {
    void Describe(JsonFields& fields);

    std::string storeId;
    std::string acRandId;  ///< the player's group in the tournament and the fast race
};

/// Names a day (`Id`) in a round (`Rid`) of the daily sign-in gift.
struct ReqDailySignData : ReqBaseData {
    void Describe(JsonFields& fields);

    int Id = 0;
    int Rid = 0;
};

/// The round and day of the last gift that was offered.
struct SignCount {
    /// Zeros when the stored text is damaged.
    static SignCount Stored();
    auto operator<=>(const SignCount&) const = default;

    int Rid = 0;
    int Id = 0;
};

struct RepDailySignGiftData {
    void Describe(JsonFields& fields);

    int Id = 0;  ///< -1 when no gift is due
    int Rid = 0;
    std::map<std::string, int> Config;
};

class HandleLoginMsg : public IPacketHandler {
public:
    HandleLoginMsg() : IPacketHandler(OpCodes::Login) {}
    void Handle(const IncomingMessage& message) override;
};

class HandleGiftMsg : public IPacketHandler {
public:
    HandleGiftMsg() : IPacketHandler(OpCodes::RequestGift) {}
    void Handle(const IncomingMessage& message) override;
};

class HandleAdsMsg : public IPacketHandler {
public:
    HandleAdsMsg() : IPacketHandler(OpCodes::RequestAds) {}
    void Handle(const IncomingMessage& message) override;
};

/// Sets `DataManager::DailySignGiftData`, on the home screen only.
class HandleDailySignGiftMsg : public IPacketHandler {
public:
    HandleDailySignGiftMsg() : IPacketHandler(OpCodes::GetDailySignGiftConfig) {}
    void Handle(const IncomingMessage& message) override;
};

class HandleClaimDailySignMsg : public IPacketHandler {
public:
    HandleClaimDailySignMsg() : IPacketHandler(OpCodes::ClaimDailySignGift) {}
    void Handle(const IncomingMessage& message) override;
};

}  // namespace pemmle

// Asks the server for the day's sign-in gift or, dispatched with the offer as its data, says that it was claimed.
#pragma once

#include "framework/commands/command_binder.h"

namespace pemmle {

class IPacketHandler;

class DailySignGiftCommand : public ICommand {
public:
    void Initialize() override;
    void Execute() override;
    void Release() override;

private:
    std::shared_ptr<IPacketHandler> handleGiftMsg, handleClaimGiftMsg;
};

}  // namespace pemmle

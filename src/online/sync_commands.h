// The commands that send the player's progress. The server decides whether its own copy is further on.
#pragma once

#include "online/protocol/request_commands.h"

namespace pemmle {

/// Sends nothing while a cloud copy waits for the player. The three kinds differ in what they do with the reply.
class SyncBaseCommand : public RequestCommand {
public:
    void Execute() override;

protected:
    using RequestCommand::RequestCommand;
};

class ButtonClickSyncCommand : public SyncBaseCommand {
public:
    ButtonClickSyncCommand();
};

class FbLoginSyncCommand : public SyncBaseCommand {
public:
    FbLoginSyncCommand();
};

class NormalSyncCommand : public SyncBaseCommand {
public:
    NormalSyncCommand();
};

/// Makes the progress on this device the cloud copy, once the player has chosen.
class UploadUserDataCommand : public RequestCommand {
public:
    UploadUserDataCommand();
    void Execute() override;
};

}  // namespace pemmle

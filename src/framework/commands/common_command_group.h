// The handlers of the command channel's commands.
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace pemmle {

/// Every start makes one, which takes the commands over.
class CommonCommandGroup : public Tracked {
public:
    CommonCommandGroup();

private:
    void PreloadAssetObject(std::string address, int count);
    void PlayMusic(std::string address);
    void PlayEffect(std::string address);
    void EnableMusic(bool on);
    void EnableEffects(bool on);
    void PauseMusic(bool pause);
};

}  // namespace pemmle

// The handlers of the command channel's commands.
#pragma once

#include <string>

#include "engine/layout/layout.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

/// Asks for a template. The status is 1 when it was loaded, else 0.
struct AssetRequest {
    std::string address;
    bool resident = false;
    Action<int, Asset<Layout>> done;
};

/// Asks for a copy of a template, at a place in the world. There is no answer when the template cannot be loaded.
struct SpawnRequest {
    std::string address;
    Vec2 position;
    float rotation = 0;
    Ref<SceneObject> parent;
    Action<Ref<SceneObject>> done;
};

/// Every start makes one, which takes the commands over.
class CommonCommandGroup : public Tracked {
public:
    CommonCommandGroup();

private:
    void PreloadAssetObject(std::string address, int count);
    void GetAssetObject(const AssetRequest& request);
    void GetAssetPoolObject(const SpawnRequest& request);
    void PlayMusic(std::string address);
    void PlayEffect(std::string address);
    void EnableMusic(bool on);
    void EnableEffects(bool on);
    void PauseMusic(bool pause);
};

}  // namespace pemmle

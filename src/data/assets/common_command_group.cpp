/*
 * Carries out the command channel's commands by passing them to the asset loader, the object pools
 * and the sound manager. The constructor binds each command to a method. Layouts are requested
 * asynchronously and reach the pools in a callback, whereas sounds are loaded on the spot.
 * Switching music or effects on or off also stores the choice in the preferences.
 */
#include "data/assets/common_command_group.h"

#include "data/assets/res_mgr.h"
#include "data/storage/pref_keys.h"
#include "data/storage/u_player_prefs.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_engine.h"
#include "framework/runtime/object_pool_manager.h"
#include "framework/sound/sound_manager.h"

namespace pemmle {

CommonCommandGroup::CommonCommandGroup() {
    using namespace CommonCommandConst;
    CommandChannel::BindCommand(PRELOAD_ASSET_OBJECT, {this, &CommonCommandGroup::PreloadAssetObject});
    CommandChannel::BindCommand(GET_ASSET_OBJECT, {this, &CommonCommandGroup::GetAssetObject});
    CommandChannel::BindCommand(GET_ASSET_POOL_OBJECT, {this, &CommonCommandGroup::GetAssetPoolObject});
    CommandChannel::BindCommand(PLAY_BGM, {this, &CommonCommandGroup::PlayMusic});
    CommandChannel::BindCommand(PLAY_SFX, {this, &CommonCommandGroup::PlayEffect});
    CommandChannel::BindCommand(BGM_ENABLE, {this, &CommonCommandGroup::EnableMusic});
    CommandChannel::BindCommand(SFX_ENABLE, {this, &CommonCommandGroup::EnableEffects});
    CommandChannel::BindCommand(PAUSE_BGM, {this, &CommonCommandGroup::PauseMusic});
}

// The callback holds its own address and count, since the layout may arrive only on the next
// frame, after this call has returned.
void CommonCommandGroup::PreloadAssetObject(std::string address, int count) {
    ResMgr::LoadAsync<Layout>(address, {this, [address, count](Asset<Layout> prefab) {
                                            AppEngine::SObjectPoolManager->PreloadInstances(address, prefab, count);
                                        }});
}

// `resident` becomes the loader's `persist`: a new load then stays out of the shared table and
// outlasts `ReleaseAll`. If the address is shared already, the flag changes nothing.
void CommonCommandGroup::GetAssetObject(const AssetRequest& request) {
    ResMgr::LoadAssetAsync<Layout>(request.address, request.resident, request.done);
}

// The whole request is copied into the callback, because the caller's object may be gone when the
// layout arrives.
void CommonCommandGroup::GetAssetPoolObject(const SpawnRequest& request) {
    auto spawn = [request](Asset<Layout> prefab) {
        auto copy = AppEngine::SObjectPoolManager->Spawn(prefab, request.position, request.rotation, request.parent);
        if (copy) request.done(copy);
    };
    ResMgr::LoadAsync<Layout>(request.address, {this, spawn});
}

// Without a sound manager nothing is loaded either. Otherwise the track is shared by default and
// stays in memory until `ResMgr::ReleaseAll`.
void CommonCommandGroup::PlayMusic(std::string address) {
    // Loaded at once: a track asked for earlier must not arrive late and displace one that was in memory already.
    if (AppEngine::SSoundManager) AppEngine::SSoundManager->PlayBGM(ResMgr::LoadAssetSync<AudioClip>(address));
}

void CommonCommandGroup::PlayEffect(std::string address) {
    // Loaded at once too, so that a press is heard in its own frame.
    if (AppEngine::SSoundManager) AppEngine::SSoundManager->PlaySFX(ResMgr::LoadAssetSync<AudioClip>(address));
}

void CommonCommandGroup::EnableMusic(bool on) {
    AppEngine::SSoundManager->SetBgmEnable(on);
    UPlayerPrefs::SetBool(PrefKeys::MusicEnable, on);
}

void CommonCommandGroup::EnableEffects(bool on) {
    AppEngine::SSoundManager->SetSfxEnable(on);
    UPlayerPrefs::SetBool(PrefKeys::SFXEnable, on);
}

// Unlike the two switches above, a pause is not written to the preferences, so the player's stored
// choice stays as it was.
void CommonCommandGroup::PauseMusic(bool pause) {
    if (pause) {
        AppEngine::SSoundManager->BgmPause();
    } else {
        AppEngine::SSoundManager->BgmUnPause();
    }
}

}  // namespace pemmle

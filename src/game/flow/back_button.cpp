/*
 * Turns a press of the button or of the back key into a way out of the current scene. Both go
 * through one check, which drops the press while a level is loading or already won, and then on to
 * Leave, which can also be called directly to skip that check. Leave removes the button, reports
 * an unfinished level and starts the load of the home scene.
 */
#include "game/flow/back_button.h"

#include "data/models/data_manager.h"
#include "data/models/process_data.h"
#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/input/key_event_manager.h"
#include "game/flow/scene_load_manager.h"
#include "game/word/base_game.h"
#include "game/word/level_master.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/rep_ads_data.h"

namespace pemmle {

PEMMLE_COMPONENT(BackButton);

void BackButton::Describe(Fields& fields) {
    fields.Handler("OnClick", this, &BackButton::OnClick);
}

void BackButton::OnStart() {
    KeyEventManager::AddBackPressListener(KeyEventManager::Priority::normal, {this, &BackButton::onBackPressed});
}

bool BackButton::onBackPressed() {
    OnClick();
    return true;
}

void BackButton::OnClick() {
    // Without a LevelMaster there is no game, and only the loading flag can hold the press back.
    Ref<BaseGame> game = LevelMaster::instance ? LevelMaster::instance->gamePtr : nullptr;
    if (DataManager::ProcessData().IsLoadingState || (game && game->isLevelFinish)) return;
    Leave();
}

void BackButton::Leave() {
    Ref<BaseGame> game = LevelMaster::instance ? LevelMaster::instance->gamePtr : nullptr;
    Destroy(Object());
    if (game && !game->isLevelFinish) game->UpLoadNotLevelPassEvent();  // a won level was reported as such

    const std::string& scene = Scenes::ActiveName();
    if (scene == SceneNames::kDaily) DataManager::ProcessData().IntoMapShowDailyPanel = true;
    if (SceneNames::IsPlayScene(scene) || scene == SceneNames::kDaily) {
        AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kHome);
    }
    PlaySFX("entergame.wav");

    // The exchange hands back the old value and stores true, so the first call of Leave stops here
    // and later ones go by IN_BackHome_IsShown. A call counts whichever scene is open.
    if (std::exchange(ShowInterstitial, true) && DataManager::AdsData().IN_BackHome_IsShown) {
        AppEngine::SAdManager->ShowInterstitial(InterstitialCallPlace::Back2Home);
    }
}

}  // namespace pemmle

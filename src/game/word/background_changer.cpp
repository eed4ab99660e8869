/*
 * Keeps two images that swap roles for each new picture: the incoming one fades in at the front,
 * and the old one behind it is emptied afterwards. `RestartBG` picks the address,
 * `OnBackgroundChanged` drops a repeat and `OnTextureLoaded` makes the swap.
 */
#include "game/word/background_changer.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/draw/image.h"
#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "game/flow/map_data.h"
#include "game/word/level_master.h"

namespace pemmle {

PEMMLE_COMPONENT(BackgroundChanger);

void BackgroundChanger::Describe(Fields& fields) {
    fields("front", front);
    fields("back", back);
    fields("picture", picture);
}

void BackgroundChanger::RestartBG() {
    if (!picture.empty()) return OnBackgroundChanged(picture);
    int style = MapData::MapWorldVariant(LevelMaster::ShownWorld());
    // Names count from one: variant 0 and subworld 2 give `1_3.jpg`.
    OnBackgroundChanged(fmt::format("{}_{}.jpg", style + 1, DataManager::LevelData().CurrentSubWorld() + 1));
}

void BackgroundChanger::OnBackgroundChanged(const std::string& address) {
    // Not through `ResMgr`, which would keep every landscape that the player has passed.
    if (std::exchange(currentUrl, address) != address) OnTextureLoaded(Assets::TryLoad<Sprite>(address));
}

void BackgroundChanger::OnTextureLoaded(Asset<Sprite> sprite) {
    if (!sprite) return;
    // Ended before the swap, because the callback of a running fade empties whichever image is
    // `back` when it runs.
    Tween::KillAll(front, Finish::Yes);
    std::swap(front, back);
    front->sprite = std::move(sprite);
    // The first picture has nothing behind it, so it starts opaque.
    front->color = back->sprite ? Colors::kClear : Colors::kWhite;
    front->Object().MoveToFront();
    Tween::Fade(front, 1, 0.1f).OnComplete({this, [this] {
                                                back->SetAlpha(0);
                                                back->sprite = nullptr;
                                            }});
}

}  // namespace pemmle

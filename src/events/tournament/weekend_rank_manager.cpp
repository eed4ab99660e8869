#include "events/tournament/weekend_rank_manager.h"

#include "engine/draw/sprite.h"

namespace pemmle {

Asset<Sprite> WeekendRankManager::GetHeaderIcon(int index) {
    const int head = (index % kHeadCount + kHeadCount) % kHeadCount;
    return SpriteAtlas("TournameyHeadAtlas.spriteatlas").GetSprite(fmt::format("head_{}", head + 1));
}

}  // namespace pemmle

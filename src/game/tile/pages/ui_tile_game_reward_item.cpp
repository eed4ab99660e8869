/*
 * Fills a small cell from outside: the count goes in as sized rich text, the icon as a child
 * object stretched over its slot.
 */
#include "game/tile/pages/ui_tile_game_reward_item.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"

namespace pemmle {

PEMMLE_COMPONENT(UITileGameRewardItem);

void UITileGameRewardItem::Describe(Fields& fields) {
    fields("icon", icon);
    fields("count", count);
    fields("tick", tick);
    fields("star", star);
}

void UITileGameRewardItem::SetCount(int num) {
    count->SetText(fmt::format("<size=15>x</size><size=30>{}</size>", num));
}

void UITileGameRewardItem::SetIcon(SceneObject& itemIcon) {
    itemIcon.SetParent(icon);
    itemIcon.Stretch();
}

void UITileGameRewardItem::SetGray(bool gray) {
    isGray = gray;
    // This reaches the images under the slot at this moment, so set the icon first and gray it
    // afterwards.
    for (const auto& image : icon->GetAllInChildren<Image>()) image->grey = gray;
}

}  // namespace pemmle

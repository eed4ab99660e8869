/*
 * Posts one preload command for each row of a table of layouts, with the number of copies wanted.
 * `CommonCommandGroup` receives them, loads each layout and hands it to the object pool.
 */
#include "data/assets/preload_asset_command.h"

#include "framework/commands/command_channel.h"

namespace pemmle {
namespace {

struct PooledLayout {
    const char* address;
    int instances;
};

constexpr PooledLayout kPooledLayouts[] = {
    {"Panel_Map_Item.prefab", 20},
    {"Panel_Map_Lock.prefab", 10},
    {"Panel_Map_Unlock.prefab", 10},
    {"Panel_Map_ComingSoon.prefab", 1},
    {"Panel_Submap_Lock.prefab", 5},
    {"Panel_Submap_Unlock.prefab", 15},
    {"Panel_Level_Item.prefab", 10},
    {"Panel_Level_Lock.prefab", 10},
    {"Panel_Level_Unlock.prefab", 10},
    {"Shop500_Limited_Time_Item.prefab", 1},
    {"Shop400_Limited_Time_Item.prefab", 1},
    {"Shop_Super_Started_Item.prefab", 5},
    {"Deals_Item.prefab", 5},
    {"ShopNoAdsItem.prefab", 1},
};

}  // namespace

void PreloadAssetCommand::Execute() {
    for (const auto& [address, instances] : kPooledLayouts) {
        // The arguments follow the order of `CommonCommandGroup::PreloadAssetObject`: first the
        // address, then the count.
        CommandChannel::PostCommand(CommonCommandConst::PRELOAD_ASSET_OBJECT, address, instances);
    }
}

}  // namespace pemmle

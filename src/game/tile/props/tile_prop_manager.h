// The player's stock of tile props, and the one way to grant or spend an item by its id.
#pragma once

#include <vector>

#include "framework/runtime/singleton.h"
#include "framework/utils/x_utils.h"

namespace pemmle {

/// The prop that a pack or a video is offered for.
enum class BuyAddress {
    BuyTileUndo,
    BuyTileMagnetite,
    BuyTileShuffle,
    BuyTileFlipHint,
    BuyTileTimeFreeze,
    BuyTileFlipShowBlock,
    BuyTileRestore,
    BuyTileMagnetNew,
    BuyHintNew,
};

class TilePropManager : public Singleton<TilePropManager> {
public:
    /// The word game's items that can be granted too.
    static constexpr int kCoinId = 10;
    static constexpr int kNormalHintId = 11;
    static constexpr int kSpecificHintId = 12;
    static constexpr int kMultiHintId = 13;

    /// How often each pack can be bought within one activity.
    static constexpr int MaxPackNum = 99;

    /// The prop's id; 0 for a value that names none.
    static int GetID(BuyAddress address);
    /// Hearts count as one.
    static bool IsTileProp(int propId);

    int GetPropCount(int propId) const;
    /// Coins are credited without their animation. An unknown id grants nothing.
    void AddProp(int propId, int addValue);
    void AddProps(const std::vector<PropLocalData>& props);
    /// False, and nothing changes, when the stock is too low. Hearts go one at a time.
    bool UseProp(int propId, int useValue);
    /// For an effect that has decided to act: takes one of the prop, and reports the use.
    void SpendOne(int propId);

    /// What was offered last.
    BuyAddress buyAddress = BuyAddress::BuyTileUndo;
};

}  // namespace pemmle

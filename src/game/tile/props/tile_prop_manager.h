// The player's stock of tile props, and the one way to grant or spend an item by its id.
#pragma once

#include <vector>

#include "framework/runtime/singleton.h"
#include "framework/utils/x_utils.h"

namespace pemmle {

class TilePropManager : public Singleton<TilePropManager> {
public:
    /// The word game's items that can be granted too.
    static constexpr int kCoinId = 10;
    static constexpr int kNormalHintId = 11;
    static constexpr int kSpecificHintId = 12;
    static constexpr int kMultiHintId = 13;

    /// Hearts count as one.
    static bool IsTileProp(int propId);

    int GetPropCount(int propId) const;
    /// Coins are credited without their animation. An unknown id grants nothing.
    void AddProp(int propId, int addValue);
    void AddProps(const std::vector<PropLocalData>& props);
    /// False, and nothing changes, when the stock is too low. Hearts go one at a time.
    bool UseProp(int propId, int useValue);
};

}  // namespace pemmle

// The prop that a video earns in the tile game.
#pragma once

namespace pemmle::TilePropVideo {

/// Adds one of the prop being bought, reports it and records the watch. Answers the prop's id.
inline int Grant() {
    return 0;
}  // TODO(game/tile/props)
/// Opens "GameReward" for a prop that was granted already.
inline void ShowRewardPage(int /*propId*/) {}  // TODO(game/tile/props)

}  // namespace pemmle::TilePropVideo
